#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace ui {
class Blur;
}

namespace farm {

class Location;

/// Shows the current location behind the home screen, and swaps it for another.
class Farm final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    ui::Blur& Blur() const { return *_blur; }

    /// With `needCheckTransitionDialog` the arrival conversation follows, if it is due.
    void LoadCurrentLocation(bool smoothly, float delay, bool needCheckTransitionDialog);
    /// A smooth swap happens behind the global fade.
    void LoadLocation(int farmId, int locationId, bool smoothly, float delay, Callback onComplete = {});
    void CreateLocation(int farmId, int locationId);

    void OnEnableMainBoard(bool smoothly, float delay);
    void OnDisableMainBoard(bool smoothly);
    void OnEnableScreen();
    void OnDisableScreen() {}
    void TestLoadCurrentLocation(int /*countIterations*/) {}

    Event<> OnStartLoadLocation;
    Vec2 Size;
    /// Empty before `Init`, and when the location cannot be loaded.
    Ref<Location> CurrentLocation;

private:
    Ref<Node> _canvas, _dummy;
    Ref<ui::Blur> _blur;
};

/// The location on show in the main scene, or null.
Location* CurrentLocation();
/// The player has the stars for one of its offers.
bool IsAnythingAffordable();

}  // namespace farm
