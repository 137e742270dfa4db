/*
 * Keeps a real-purchase button and an advertising button for the same offer, and works with the
 * one that fits the current purchaser type. The type is asked for anew on each show, hide or
 * purchase, but the visible button changes only in `SetBuyMode`, which has to run again if the
 * type changes.
 */
#include "ui/buttons/BuyCombinationsButton.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "services/purchases/PurchasesManager.h"

namespace ui {

REGISTER_COMPONENT(BuyCombinationsButton);

namespace {

bool IsAdvertisingMode() {
    return frame::Root().PurchasesManager().GetTypePurchaser() == services::TypePurchaser::Advertising;
}

}  // namespace

void BuyCombinationsButton::Describe(Fields& fields) {
    fields("buyRealButton", _buyRealButton);
    fields("buyAdvertisingButton", _buyAdvertisingButton);
}

void BuyCombinationsButton::Init(state::OfferSettings& offerSettings) {
    _buyRealButton->Init(offerSettings);
    _buyAdvertisingButton->Init(offerSettings);
    SetBuyMode();
}

void BuyCombinationsButton::BindTo(frame::Interactable& owner, const Callback& onClick) const {
    // Both buttons get the same handler, so the binding holds whichever one is active.
    owner.Bind(_buyRealButton->GetButton(), onClick);
    owner.Bind(_buyAdvertisingButton->GetButton(), onClick);
}

void BuyCombinationsButton::SetBuyMode() {
    _buyRealButton->GetNode().SetActive(!IsAdvertisingMode());
    _buyAdvertisingButton->GetNode().SetActive(IsAdvertisingMode());
}

void BuyCombinationsButton::Show(bool smoothly, float delay, Callback onComplete) {
    // Only the button in use is animated, so `onComplete` is passed on once.
    InUse().GetAnimatedButton().ShowScale(smoothly, delay, onComplete);
}

void BuyCombinationsButton::Hide(bool smoothly, Callback onComplete) {
    InUse().GetAnimatedButton().HideScale(smoothly, 0, onComplete);
}

void BuyCombinationsButton::Buy(Callback onComplete, Callback onFailed) {
    if (IsAdvertisingMode()) {
        _buyAdvertisingButton->Buy(onComplete, onFailed);
    } else {
        _buyRealButton->Buy(onComplete, onFailed);
    }
}

const ButtonParts& BuyCombinationsButton::InUse() const {
    if (IsAdvertisingMode()) return *_buyAdvertisingButton;
    return *_buyRealButton;
}

}  // namespace ui
