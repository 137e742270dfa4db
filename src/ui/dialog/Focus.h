#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace ui {

/// The spotlight: a hole in a dark overlay. It does not follow a target that moves.
class Focus final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `position` is in the world. It completes when the hole has its size, even if it is still moving.
    void FocusToPosition(Vec2 position, Vec2 size, bool smoothlyScale, bool smoothlyPosition, float time, float delay,
                         Callback onComplete = {});
    /// `radius` is the side of a square hole.
    void FocusToPosition(Vec2 position, float radius, bool smoothlyScale, bool smoothlyPosition, float time,
                         float delay, Callback onComplete = {}) {
        FocusToPosition(position, Vec2(radius), smoothlyScale, smoothlyPosition, time, delay, std::move(onComplete));
    }
    void Hide(bool smoothly, float time, float delay, Callback onComplete = {});

    bool IsCompleted() const { return !_sizeLtd.IsRunning(); }
    Vec2 GetLocalPositionCutout() const { return _cutout->LocalPosition(); }
    Vec2 LossyScaleCutout() const { return _cutout->WorldScale(); }

private:
    void SetPosition(Vec2 position, bool smoothly, float time, float delay);
    void SetSize(Vec2 size, bool smoothly, float time, float delay, Ease ease, const Callback& onComplete);

    Ref<Node> _root, _cutout;
    TweenSlot _sizeLtd, _moveLtd;
};

/// What a dialog has lifted above its overlay, and where to put it back.
struct FocusObjectData {
    void Clear() { *this = {}; }

    Ref<Component> Obj;
    Ref<Node> Parent;
    std::string SortingLayer;
    int SortingOrder = -1;
};

}  // namespace ui
