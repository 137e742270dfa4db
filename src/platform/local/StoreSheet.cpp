/*
 * Slides a panel in with a product's title and price and waits for one of two buttons. Either one
 * slides the panel out and closes the sheet, and the answer is passed on only after the fade.
 */
#include "platform/local/StoreSheet.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(StoreSheet);

void StoreSheet::Describe(Fields& fields) {
    Sheet::Describe(fields);
    fields("panel", _panel);
    fields("title", _title);
    fields("price", _price);
    fields("confirmButton", _confirmButton);
    fields("cancelButton", _cancelButton);
}

void StoreSheet::Ask(const std::string& title, const std::string& price, Action<bool> onAnswer) {
    Open();
    _title->SetText(title);
    _price->SetText(price);

    // Hidden means lower by the panel's own height: shown at 0 with a height of 600, it starts at
    // -600.
    const float shownY = _panel->AnchoredPosition().y, hiddenY = shownY - _panel->Size().y;
    _panel->SetAnchoredPositionY(hiddenY);
    TweenAnchoredY(*_panel, shownY, 0.3f).Eased(Ease::OutCubic).Unscaled();

    const auto answer = [this, onAnswer, hiddenY](bool isConfirmed) {
        TweenAnchoredY(*_panel, hiddenY, 0.25f).Eased(Ease::InQuad).Unscaled();
        // Close ignores repeated calls, so a second click cannot give a second answer.
        Close({this, [onAnswer, isConfirmed] { onAnswer(isConfirmed); }});
    };
    _confirmButton->OnClick.Subscribe(this, [answer] { answer(true); });
    _cancelButton->OnClick.Subscribe(this, [answer] { answer(false); });
}

}  // namespace platform
