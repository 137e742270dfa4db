#pragma once

#include <vector>

#include "level/dialogs/win/MultiplierSector.h"

namespace level {

/// A half dial whose arrow swings over x2, x3, x5, x3 and x2 until it is stopped.
/// Fields: `speed` (degrees a second), `arrow`, `multiplierSectors` (five, from the left).
class MultiplierGenerator final : public Component {
public:
    /// Angles are anticlockwise from upright. Off the dial it is 1.
    static int GetMultiplier(float angle);

    void Describe(Fields& fields) override;
    /// Starts the swing at the left end.
    void Init();

    int GetCurrentMultiplier() const { return GetMultiplier(_currentAngle); }
    /// Calls back when the chosen sector has blinked.
    void StopMove(Callback onComplete);
    void ContinueMove();

    void Show(bool smoothly, float time, float delay, Callback onComplete = {});
    void Hide(bool smoothly, float time, float delay, Callback onComplete = {});
    void ShowMultiplierSector(bool smoothly, float time, float delay, Callback onComplete = {});
    void HideMultiplierSector(bool smoothly, float time, float delay, Callback onComplete = {});

    /// A drawing aid for lining the dial's art up with its bands.
    void DrawBands(float duration) const;

    Event<int> OnChangeMultiplier;

private:
    using SectorMotion = void (MultiplierSector::*)(bool, float, float, Callback);

    void StartMove();
    void SetAngle(float angle);
    void CheckChangeSector();
    MultiplierSector& GetCurrentSector() const;
    void ScaleTo(float scale, bool smoothly, float time, float delay, const Callback& onComplete);
    void MoveSectors(SectorMotion motion, bool smoothly, float time, float delay, const Callback& onComplete);

    float _speed = 2;
    Ref<Node> _arrow;
    std::vector<Ref<MultiplierSector>> _multiplierSectors;
    int _lastMultiplier = -1;
    Ref<MultiplierSector> _lastMultiplierSector;
    TweenSlot _showLtd, _rotationLtd;
    float _leftAngle = 79, _rightAngle = -79;
    float _currentAngle = 79;
    /// Whether the arrow is heading for the left end.
    bool _isLeftDirection = false;
};

}  // namespace level
