#pragma once

#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

namespace frame {

/// Types a text in or out, with a fading tail. Fields: `label`, `smoothlyAlpha`, `alphaStep`, `tailCount`,
/// `removeHtmlTags`.
class SmoothText final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _initAlphaShadow = _label->ShadowColor().a; }

    void Show(std::string_view text, float time, Callback onCompleted = {});
    void Hide(std::string_view text, float time, Callback onCompleted = {});
    bool IsCompleted() const { return _smoothShowState == SmoothShowState::None; }
    void SetText(std::string text) { _label->SetText(std::move(text)); }
    /// Empties the label and ends the effect, without its callback.
    void Refresh();

private:
    enum class SmoothShowState { None, Show, Hide };

    void Update() override;
    std::string RichText(int shown) const;

    Ref<Text> _label;
    bool _smoothlyAlpha = true;
    float _alphaStep = 0.08f;
    int _tailCount = 10;
    bool _removeHtmlTags = false;

    std::u32string _text;
    SmoothShowState _smoothShowState = SmoothShowState::None;
    float _currentTime = 0, _needTime = 0;
    Callback _onCompleted;
    Color _textColor;
    float _initAlphaShadow = 0;
};

}  // namespace frame
