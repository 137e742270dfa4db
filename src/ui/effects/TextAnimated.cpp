/*
 * Animates a text by rewriting its vertices. Hide makes one entry per character, tweens change the
 * entries and mark the vertices dirty, and ModifyMesh poses each character from its entry. Both
 * animations begin with Hide, which drops the old entries and their tweens with them, so a second
 * play starts over.
 */
#include "ui/effects/TextAnimated.h"

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "ui/widgets/Motion.h"

namespace ui {

REGISTER_COMPONENT(TextAnimated);

namespace {

constexpr std::size_t VerticesPerSymbol = 6;
constexpr float WaveHeight = 100, WaveStep = 0.1f, FallTime = 0.3f;

void Pose(std::span<Vertex> symbol, const AnimationData& data) {
    Rect bounds{symbol[0].position, symbol[0].position};
    for (const Vertex& vertex : symbol) bounds = bounds.Union({vertex.position, vertex.position});
    for (Vertex& vertex : symbol) {
        // Scales about the character's centre, then shifts: with the centre at 6 and a scale of
        // 0.5, a vertex at 10 goes to 8. At scale 0 the character collapses to a point.
        vertex.position = Lerp(bounds.Center(), vertex.position, data.Scale) + Vec2(0, data.ShiftYPosition);
        vertex.color.a = data.Alpha;
    }
}

}  // namespace

void TextAnimated::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("text", _text);
}

void TextAnimated::Hide() {
    _animationData.clear();
    _animationData.resize(Decode(_text->GetText()).size());
    _text->SetVerticesDirty();
}

void TextAnimated::PlayWaveAnimation(float time, float delay, Callback onComplete) {
    Hide();
    // The rise and fall, the fade-in and the growth each report once, and onComplete waits for all
    // three.
    const Callback waveDone = Countdown(3, onComplete);
    PlayWave(time, delay, waveDone);
    PlayInTurn(&AnimationData::Alpha, Ease::InOutSine, WaveStep, time, delay, waveDone);
    PlayInTurn(&AnimationData::Scale, Ease::OutBack, WaveStep, time, delay, waveDone);
}

void TextAnimated::PlayScaleOneAfterAnotherAnimation(float time, float delay, Callback onComplete) {
    Hide();
    // Scale 0 already hides the characters, so they can be opaque from the start.
    for (AnimationData& entry : _animationData) entry.Alpha = 1;
    PlayInTurn(&AnimationData::Scale, Ease::OutBack, 0.05f, time, delay, onComplete);
}

void TextAnimated::PlayWave(float time, float delay, const Callback& onComplete) {
    const auto riseAndFall = [&](AnimationData& entry, float wait, const Callback& done) {
        const Tween rise = TweenEntry(entry, &AnimationData::ShiftYPosition, 0, WaveHeight, time);
        // The fall begins when the rise ends and carries `done`, so a character finishes after
        // wait + time + 0.3 s.
        rise.Delay(wait).Eased(Ease::InOutSine).Then(&entry, [this, &entry, done] {
            TweenEntry(entry, &AnimationData::ShiftYPosition, WaveHeight, 0, FallTime)
                .Eased(Ease::InOutSine)
                .Then(done);
        });
    };
    Stagger(_animationData, delay, WaveStep, riseAndFall, onComplete);
}

void TextAnimated::PlayInTurn(Value value, Ease ease, float step, float time, float delay, const Callback& onComplete) {
    const auto grow = [&](AnimationData& entry, float wait, const Callback& done) {
        TweenEntry(entry, value, 0, 1, time).Delay(wait).Eased(ease).Then(done);
    };
    Stagger(_animationData, delay, step, grow, onComplete);
}

Tween TextAnimated::TweenEntry(AnimationData& entry, Value value, float from, float to, float time) {
    // The tween belongs to the entry and ends with it, which lets the lambda hold a plain
    // reference.
    return TweenValue(&entry, from, to, time, [&entry, value, text = _text](float now) {
        entry.*value = now;
        if (text) text->SetVerticesDirty();
    });
}

const AnimationData* TextAnimated::GetAnimationDataByIndex(int index) const {
    return index >= 0 && index < std::ssize(_animationData) ? &_animationData[index] : nullptr;
}

void TextAnimated::ModifyMesh(std::span<Vertex> vertices) {
    // The counts can differ after a text change: with 24 vertices and three entries, the fourth
    // character keeps its plain look.
    const std::size_t count = std::min(vertices.size() / VerticesPerSymbol, _animationData.size());
    for (std::size_t i = 0; i < count; ++i) {
        Pose(vertices.subspan(i * VerticesPerSymbol, VerticesPerSymbol), _animationData[i]);
    }
}

}  // namespace ui
