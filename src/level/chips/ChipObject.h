#pragma once

#include <memory>
#include <span>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sorting.h"
#include "frame/Vocabulary.h"
#include "level/rules/ChipInfo.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine

namespace ui {
class ProgramMove;
}

namespace level {

class ChipImage;

/// The view of a chip. Its `root` holds the pictures, and shakes and swings while the view itself keeps its course.
/// Fields: `root`, `rootProgramMove`, `trailParticle`, `availableChipImage`, `unavailableChipImage`.
class ChipObject : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init();
    /// Only between `SetChipInfo` and `DisableChip`.
    ChipInfo& Info() const { return *_chipInfo; }
    void SetChipInfo(ChipInfo& chipInfo);
    /// Takes over the chip's name, as after a shuffle.
    virtual void UpdateVisualization(bool smoothly);
    virtual void UpdateLockedState(bool locked, bool smoothly);

    void EnableChip();
    /// Stops whatever it was doing, without callbacks, and lets go of its chip.
    void DisableChip();
    void EnableInteractivity(bool enable);

    std::string GetSortingLayer() const { return _canvas->GetSortingLayer(); }
    int GetSortingOrder() const { return _canvas->GetSortingOrder(); }
    void SetSortingLayerAndOrder(std::string_view layer, int order);
    /// Keeps its place on screen.
    void ChangeLayer(Node& layer) { GetNode().SetParent(layer); }
    /// Dropped if the view goes back to the pool first.
    void SetDelayedCall(float time, Callback action) { DelayedCall(this, time, action); }

    /// To a local position. The chip counts as moving until it lands.
    void MoveToPosition(Vec2 position, float time, float delay, Callback onComplete);
    /// Along a local path, as in `TweenPathLocal`.
    void MoveTweenToPosition(std::span<const Vec2> points, float time, float delay, Callback onComplete, Ease ease);
    /// Stays where it is; the flight's callback is lost.
    void StopMoving();
    void SetSpeedMove(float speed);

    /// Springs to the size of the other chips under its parent.
    void ScaleToNormal();
    /// Bends a straight flight to that local position.
    void PlayCurveEffect(Vec2 endPosition, float time);
    void PlayShowAnimation(float delay, const Callback& onComplete);
    /// Calls back only when smooth.
    void PlayHideAnimation(bool smoothly, float time, float delay = 0, Callback onComplete = {});
    void PlayLockAnimation(float delay);
    void PlayBlinkAnimation();
    void PlaySelectAnimation();

    level::TypeChip TypeChip = level::TypeChip::Simple;

private:
    void Update() override;
    void Shake(std::size_t step, float delay);
    void CancelScaleAndAlpha();

    // Every frame's step reads it, so it comes first, beside what the scene itself reads.
    std::shared_ptr<ChipInfo> _chipInfo;
    Ref<Node> _root;
    Ref<BoxCollider> _boxCollider;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<ui::ProgramMove> _programMove, _rootProgramMove;
    Ref<ParticleSystem> _trailParticle;
    Ref<ChipImage> _availableChipImage, _unavailableChipImage;
    TweenSlot _scaleLtd, _scaleXLtd, _scaleYLtd, _moveRootLtd, _moveLtd, _alphaLtd;
    Vec2 _initRootPosition{};
};

}  // namespace level
