/*
 * Fills text labels from translations, the device or the frame clock, and keeps a header within
 * its width. The references are bound through Describe and are used from OnCreate on, so a label
 * must be set unless it is declared optional.
 */
#include "frame/text/Labels.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "frame/TextManager.h"
#include "frame/extensions/Controls.h"
#include "platform/Platform.h"

namespace frame {

REGISTER_COMPONENT(StringGetter);
REGISTER_COMPONENT(InfoLabel);
REGISTER_COMPONENT(VersionGameLabel);
REGISTER_COMPONENT(DeviceID);
REGISTER_COMPONENT(FpsCounter);
REGISTER_COMPONENT(HeaderLimiter);

void StringGetter::Describe(Fields& fields) {
    fields("textId", _textId);
    fields("isUpper", _isUpper);
    fields("text", _text);
}

void StringGetter::LoadText() {
    _text->SetText(Tr(_textId, _isUpper));
}

void InfoLabel::Describe(Fields& fields) {
    fields("label", _label);
}

void VersionGameLabel::SetVersion() {
    SetText(Tr(59) + platform::Platform::Current().device.version);
}

std::string DeviceID::Id() {
    return platform::Platform::Current().device.id;
}

void DeviceID::Describe(Fields& fields) {
    InfoLabel::Describe(fields);
    fields("button", _button);
}

void DeviceID::OnCreate() {
    SetText(Id());
    _button->OnClick.Subscribe(this, &DeviceID::CopyIdInBuffer);
}

void DeviceID::CopyIdInBuffer() {
    // Copies what the label shows at that moment rather than asking the device again.
    CopyTextInBuffer(*_label);
}

void FpsCounter::Describe(Fields& fields) {
    InfoLabel::Describe(fields);
    fields("hudRefreshRate", _hudRefreshRate);
}

void FpsCounter::Update() {
    _timer -= Time::UnscaledDelta();
    // A frame without elapsed time is skipped because the rate below divides by it. The timer
    // starts at 0, so the first frame with a positive delta already shows a value.
    if (_timer > 0 || Time::UnscaledDelta() <= 0) return;
    _timer = _hudRefreshRate;
    // The rate of this one frame, not an average: 0.02 seconds give 50.
    SetText(std::to_string(static_cast<int>(1 / Time::UnscaledDelta())));
}

void HeaderLimiter::Describe(Fields& fields) {
    fields.Optional("headerRectTransform", _headerRectTransform);
    fields.Optional("text", _text);
    fields("maxWidth", _maxWidth);
}

void HeaderLimiter::OnRectChanged() {
    if (!_headerRectTransform || !_text) return;
    // Equality counts as too wide, because the width is set to exactly the maximum below. A later
    // call then still finds the header too wide and keeps best fit on.
    const bool tooWide = _headerRectTransform->SizeDelta().x >= _maxWidth;
    _text->SetBestFit(tooWide);
    if (!tooWide) return;
    _text->SetFitWidth(false);
    _headerRectTransform->SetSizeX(_maxWidth);
}

}  // namespace frame
