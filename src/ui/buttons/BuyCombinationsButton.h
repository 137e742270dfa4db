#pragma once

#include "frame/Interactable.h"
#include "ui/buttons/BuyAdvertisingButton.h"
#include "ui/buttons/BuyRealButton.h"

namespace ui {

/// The buy button of an offer: a money button and a watch-ads button, of which the purchase provider picks one.
/// Fields: `buyRealButton`, `buyAdvertisingButton`.
class BuyCombinationsButton final : public Component {
public:
    void Describe(Fields& fields) override;

    Button& RealButton() const { return _buyRealButton->GetButton(); }
    Button& GetButton() const { return InUse().GetButton(); }

    void Init(state::OfferSettings& offerSettings);
    /// Routes taps on either button through `owner`.
    void BindTo(frame::Interactable& owner, const Callback& onClick) const;
    void SetBuyMode();

    bool IsShown() const { return InUse().GetAnimatedButton().IsShown(); }
    void Show(bool smoothly, float delay = 0, Callback onComplete = {});
    void Hide(bool smoothly, Callback onComplete = {});

    /// The products are granted even if the button, or the callbacks' owners, are gone by then.
    void Buy(Callback onComplete, Callback onFailed = {});
    void OmUpdate() { _buyAdvertisingButton->UpdateProgress(); }

private:
    const ButtonParts& InUse() const;

    Ref<BuyRealButton> _buyRealButton;
    Ref<BuyAdvertisingButton> _buyAdvertisingButton;
};

}  // namespace ui
