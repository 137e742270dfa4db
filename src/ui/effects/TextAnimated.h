#pragma once

#include <deque>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "ui/widgets/CanvasOwner.h"

namespace ui {

/// How one character of an animated text looks now. It starts invisible, and its tweens end with it.
struct AnimationData : Object {
    float ShiftYPosition = 0, Alpha = 0, Scale = 0;
};

/// Brings a header in one character at a time. It sits on the text's node.
class TextAnimated final : public Component, public MeshEffect, public CanvasOwner {
public:
    void Describe(Fields& fields) override;

    /// Takes effect on the animation with the next `Hide` or play.
    void SetText(std::string text) { _text->SetText(std::move(text)); }
    /// Invisible until an animation runs.
    void Hide();
    /// Each character rises, fades in and grows in `time`, then falls back onto the line.
    void PlayWaveAnimation(float time, float delay, Callback onComplete = {});
    void PlayScaleOneAfterAnotherAnimation(float time, float delay, Callback onComplete = {});

    /// Null beyond the text.
    const AnimationData* GetAnimationDataByIndex(int index) const;
    void ModifyMesh(std::span<Vertex> vertices) override;

private:
    using Value = float AnimationData::*;

    Tween TweenEntry(AnimationData& entry, Value value, float from, float to, float time);
    void PlayWave(float time, float delay, const Callback& onComplete);
    /// Takes one value of every character from 0 to 1, `step` seconds apart.
    void PlayInTurn(Value value, Ease ease, float step, float time, float delay, const Callback& onComplete);

    Ref<Text> _text;
    std::deque<AnimationData> _animationData;
};

}  // namespace ui
