#pragma once

#include "ui/dialog/Dialog.h"

// clang-format off
namespace state { class OfferSettings; }
namespace ui { class AnimatedButton; class BuyCombinationsButton; }
// clang-format on

namespace dialogs {

class RouletteAdvertisingPanel;
class Wheel;

enum class TypeSpin { Free, Coin, Real };

/// The gold wheel's spin. Without it in the catalogue a free spin is followed by coin spins.
inline constexpr std::string_view GoldSpinSku = "com.durnavel.orvanta_gold_roulette";

/// The prize wheel: a free spin a day, then the gold wheel for money, and otherwise spins for coins. A prize is in the
/// profile from the moment it is drawn; the spin only shows it.
class RouletteDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    /// Refused once the dialog is on its way out.
    bool Hide(bool needRemove = true) override;
    /// An ad has shortened the wait for the free spin, which was `previousWait` seconds.
    void OnShowAdvertisingComplete(double previousWait);

    /// Between spins. An act during the opening would cut that short, and the close button comes at its end.
    bool IsAtRest() const { return _isOpen && !SpinningNow && !WillBeHide; }

    bool SpinningNow = false;

private:
    bool GameObjectClickHandler(Node* selectedObj) override;
    void OnShownComplete() override;

    void InitButtons();
    void CreateWheel(std::string_view prefab);
    void CreateGoldWheel();
    void CreateAdvertisingPanel();
    void ShowAdvertisingChestPanel(Callback onComplete);
    void HideAdvertisingChestPanel(bool smoothly, Callback onComplete);
    void ShowSpinButton(Callback onComplete);
    void HideSpinButton(Callback onComplete);

    void FreeSpin();
    void CoinsSpin();
    void RealSpin();
    void PlaySpin(TypeSpin type);
    /// Shows the prize that the wheel has stopped on.
    void ApplyReward(int index);
    void UpdateRewardItem(int index, Callback onComplete);
    void PlaySpinComplete(TypeSpin type);

    Ref<Node> _dummyToWheel;
    Ref<ui::AnimatedButton> _closeButton, _freeSpinButton, _coinsSpinButton;
    Ref<ui::BuyCombinationsButton> _buyCombinationsButton;
    Ref<Node> _dummyToAdvertisingPanel;
    Ref<Wheel> _wheel;
    Ref<RouletteAdvertisingPanel> _advertisingPanel;
    Ref<state::OfferSettings> _offerSettings;
    /// The opening sequence has reached the close button.
    bool _isOpen = false;
};

}  // namespace dialogs
