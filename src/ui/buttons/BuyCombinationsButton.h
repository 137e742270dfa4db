#pragma once

#include "ui/buttons/BuyAdvertisingButton.h"
#include "ui/buttons/BuyRealButton.h"

namespace ui {

/// The buy button of an offer: a money button and a watch-ads button, of which the purchase provider picks one. Owners
/// listen to both and compare a tap with `GetButton`. Fields: `buyRealButton`, `buyAdvertisingButton`.
class BuyCombinationsButton final : public Component {
public:
    void Describe(Fields& fields) override;

    Button& RealButton() const { return _buyRealButton->GetButton(); }
    Button& AdvertisingButton() const { return _buyAdvertisingButton->GetButton(); }
    Button& GetButton() const { return InUse().GetButton(); }

    void Init(state::OfferSettings& offerSettings);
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
