/*
 * Reveals or removes a text by rebuilding the label's rich text every frame. Show and Hide store
 * the text, the duration and the callback; Update turns elapsed time into the share that is
 * visible, and RichText colours the characters accordingly. Reaching the full time ends the effect
 * and runs the callback.
 */
#include "frame/text/SmoothText.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "frame/extensions/Colors.h"

namespace frame {

REGISTER_COMPONENT(SmoothText);

void SmoothText::Describe(Fields& fields) {
    fields("label", _label);
    fields("smoothlyAlpha", _smoothlyAlpha);
    fields("alphaStep", _alphaStep);
    fields("tailCount", _tailCount);
    fields("removeHtmlTags", _removeHtmlTags);
}

void SmoothText::Show(std::string_view text, float time, Callback onCompleted) {
    _smoothShowState = SmoothShowState::Show;
    // Decoded to code points, so that a cut never falls inside a multi-byte character.
    _text = Decode(text);
    _textColor = _label->GetColor();
    _currentTime = 0;
    _needTime = time;
    _onCompleted = std::move(onCompleted);
}

void SmoothText::Hide(std::string_view text, float time, Callback onCompleted) {
    Show(text, time, std::move(onCompleted));
    // Show has just set its own state, so this must come after it.
    _smoothShowState = SmoothShowState::Hide;
}

void SmoothText::Refresh() {
    SetText({});
    _smoothShowState = SmoothShowState::None;
}

void SmoothText::Update() {
    if (IsCompleted()) return;
    _currentTime += Time::Delta();
    const float progress = _needTime > 0 ? Clamp01(_currentTime / _needTime) : 1;
    const float share = _smoothShowState == SmoothShowState::Show ? progress : 1 - progress;
    const int length = static_cast<int>(_text.size());
    SetText(RichText(std::min(length - 1, static_cast<int>(share * static_cast<float>(length)))));
    _label->SetShadowColor(_label->ShadowColor().WithAlpha(share * _initAlphaShadow));
    if (progress < 1) return;
    _smoothShowState = SmoothShowState::None;
    // The state is cleared and the callback taken out before it runs, so it may itself call Show
    // or Hide without its new callback being lost.
    std::exchange(_onCompleted, {})();
}

std::string SmoothText::RichText(int shown) const {
    // An empty text arrives with `shown` at -1, which substr could not take.
    if (_text.empty()) return {};
    const std::u32string_view text = _text;
    const auto tinted = [this](std::u32string_view characters, float alpha) {
        return fmt::format("<color={}>{}</color>", ConvertColorToHex(_textColor.WithAlpha(alpha)), Encode(characters));
    };

    std::string rich = _removeHtmlTags ? Encode(text.substr(0, shown)) : tinted(text.substr(0, shown), 1);
    const int left = static_cast<int>(text.size()) - shown;
    // The tail is no longer than what is shown or left. With 20 characters, 4 shown and the
    // default fields it is 4 long, with opacities 1, 0.92, 0.84 and 0.76, and the last 12 stay
    // unseen.
    const int tail = _smoothlyAlpha ? std::min({_tailCount, left, shown}) : 0;
    for (int i = 0; i < tail; ++i) rich += tinted(text.substr(shown + i, 1), 1 - _alphaStep * static_cast<float>(i));
    // The rest is there but unseen, so that lines do not rewrap while typing.
    return tail < left ? rich + tinted(text.substr(shown + tail), 0) : rich;
}

}  // namespace frame
