#pragma once

#include "ui/dialog/PanelDialog.h"

namespace ui {
class BuyCoinsButton;
}

namespace level {

class LossWarning;

/// First the dialog sells a way on; once that is turned down it offers a restart.
enum class LoseStay { NoPlace, Restart };

/// Opens when the deck is full. The loss has been reported by then.
class LoseDialog final : public ui::PanelDialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnChangeSafeArea(bool) override {}

    /// Taps are refused until the stay's animation has ended.
    void SwitchStay(LoseStay loseStay, bool smoothly, Callback onComplete = {});
    void CloseClick();
    void ContinueGame();
    void RestartLevel();

    /// A coin level cannot be lost: closing the dialog passes it.
    bool LevelWithCoins = false;

private:
    bool GameObjectClickHandler(Node* selectedObj) override;
    void OnShownComplete() override;
    void OnPanelOpened() override;
    void OnPanelClosing() override;
    void OnCloseButton() override { CloseClick(); }
    void CreateLossWarningIfNeed();

    Ref<Animator> _rootAnimator;
    Ref<ui::BuyCoinsButton> _continueButton;
    Ref<Button> _restartButton;
    Ref<Node> _dummyToLossWarning;
    LoseStay _loseStay = LoseStay::NoPlace;
    Ref<LossWarning> _lossWarning;
    int _continueGamePrice = 0;
    TweenSlot _animationLtd;
    bool _switchStayComplete = true;
};

}  // namespace level
