/*
 * Leads the player through two stays. The first, NoPlace, sells a continuation; closing it
 * switches to Restart on an ordinary level, and closing that returns to the main board. Beside it
 * a loss warning may appear, which is built hidden in Init, shown once the panel has opened, and
 * hidden on the switch to Restart or when the panel closes. The music is muted while the dialog is
 * shown and restored as it closes.
 */
#include "level/dialogs/lose/LoseDialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/audio/MusicManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/extensions/Animation.h"
#include "level/GameBoard.h"
#include "level/dialogs/lose/LossWarning.h"
#include "services/analytics/AppsflyerProvider.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/buttons/BuyCoinsButton.h"
#include "ui/dialog/DialogsController.h"

namespace level {

using frame::Root;

REGISTER_COMPONENT(LoseDialog);

namespace {

constexpr float DelayReturnChips = 0.4f;

void ReportSecondChance(std::string_view action) {
    using services::AppsflyerProvider;
    const int level = Root().User().GetCurrentLevelId();
    AppsflyerProvider::SecondChanceAction(action, false, level, AppsflyerProvider::BalanceId(level));
}

}  // namespace

void LoseDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("rootAnimator", _rootAnimator);
    fields("continueButton", _continueButton);
    fields("restartButton", _restartButton);
    fields("dummyToLossWarning", _dummyToLossWarning);
}

void LoseDialog::Init() {
    Bind(_continueButton->GetButton(), {this, &LoseDialog::ContinueGame});
    Bind(*_restartButton, {this, &LoseDialog::RestartLevel});
    // On level 1 the price keeps its initial 0, so ContinueGame goes through the same payment call
    // with nothing to charge.
    if (Root().User().GetCurrentLevelId() == 1) {
        _continueButton->SetFree();
    } else {
        const int countBuy = CurrentBoard().GameProgress.GetCountBuyReturnThreeChipsInDeck();
        _continueGamePrice = Root().GameSettings().PriceSettings.GetPriceRemoveThreeChips(countBuy);
        _continueButton->SetPrice(_continueGamePrice);
    }
    CreateLossWarningIfNeed();
}

void LoseDialog::CreateLossWarningIfNeed() {
    const state::User& user = Root().User();
    const int keys = CurrentBoard().GameProgress.CollectedBattlePassKeyInLevel;
    // With no heart at stake and no keys collected there is nothing to warn about, and
    // `_lossWarning` stays null.
    if (!user.NeedHeartBack() && keys <= 0) return;

    // The look alternates with the level: level 6 gets the green prefab and Duruded, level 7 the
    // blue one and Ruderu.
    const bool isEven = user.GetCurrentLevelId() % 2 == 0;
    const Prefab prefab(isEven ? "Prefabs/Dialogs/Lose/LossWarningGreen" : "Prefabs/Dialogs/Lose/LossWarningBlue");
    _lossWarning = prefab.Instantiate<LossWarning>(*_dummyToLossWarning);
    if (!_lossWarning) return;
    _lossWarning->GetNode().SetLocalPosition({});
    _lossWarning->SetAvatar(isEven ? dialogs::NamePerson::Duruded : dialogs::NamePerson::Ruderu);
    _lossWarning->SetEmotionsPerson(dialogs::EmotionsPerson::surprise);
    if (user.NeedHeartBack()) _lossWarning->SetLoss(TypeLoss::Heart, 1);
    if (keys > 0) _lossWarning->SetLoss(TypeLoss::BattlePasKey, keys);
    // Must come after SetAvatar, because the order is passed on only to a portrait that exists.
    // With the dialog at order 100, the warning gets 110 and its portrait 115.
    _lossWarning->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 10);
    // The warning starts out marked as shown. Hiding it here clears that mark, without which the
    // later Show would return at once.
    _lossWarning->Hide(false);
}

void LoseDialog::OnShownComplete() {
    Root().MusicManager().Mute(true, 1);
    PanelDialog::OnShownComplete();
    SwitchStay(LoseStay::NoPlace, true);
}

void LoseDialog::OnPanelOpened() {
    if (_lossWarning) _lossWarning->Show(true, 1, 0);
}

void LoseDialog::OnPanelClosing() {
    Root().MusicManager().Mute(false, 1);
    if (_lossWarning) _lossWarning->Hide(true);
}

// Plays the sound and animation of the new stay and records it. `onComplete` runs when the
// animation ends, or before this returns if the switch is not smooth.
void LoseDialog::SwitchStay(LoseStay loseStay, bool smoothly, Callback onComplete) {
    const bool isRestart = loseStay == LoseStay::Restart;
    Root().SoundManager().PlaySound(isRestart ? "level_failed" : "deck_full");
    _loseStay = loseStay;
    // Cleared before the animation starts, so that GameObjectClickHandler refuses taps until
    // `finish` sets it again.
    _switchStayComplete = false;
    if (isRestart && _lossWarning) _lossWarning->Hide(true);

    const std::string name = isRestart ? "restart" : "no_place";
    const auto finish = [this, onComplete] {
        _switchStayComplete = true;
        onComplete();
    };
    if (smoothly) {
        _animationLtd = frame::TriggerAndWait(*_rootAnimator, "show_" + name, {this, finish});
    } else {
        // Drops the wait of an earlier smooth switch, whose `finish` would otherwise still arrive
        // later.
        _animationLtd.Cancel();
        _rootAnimator->Play("stay_" + name);
        finish();
    }
}

bool LoseDialog::GameObjectClickHandler(Node* selectedObj) {
    return PanelDialog::GameObjectClickHandler(selectedObj) && _switchStayComplete;
}

// The stay is checked first, so a close in Restart always leaves for the main board. In NoPlace, a
// coin level is passed, and any other level moves on to the restart offer.
void LoseDialog::CloseClick() {
    if (_loseStay == LoseStay::Restart) {
        Root().MainScene().EnableMainBoard(true, 0);
        Hide(true);
    } else if (LevelWithCoins) {
        CurrentBoard().LevelIsPassed();
        Hide(true);
    } else {
        SwitchStay(LoseStay::Restart, true);
    }
}

void LoseDialog::ContinueGame() {
    if (!PayCoins(_continueGamePrice, "continue_game")) return;

    GameBoard& board = CurrentBoard();
    board.GameProgress.OnBuyReturnThreeChipsInDeck();
    board.GameProgress.OnSpentCoins(_continueGamePrice);
    ReportSecondChance("second_chance");
    board.SetIgnoreTime(DelayReturnChips);
    // The call is tied to the board, not to this dialog, which is already being hidden. The board
    // ignores time for the same 0.4, until the chips go back.
    DelayedCall(&board, DelayReturnChips, &GameBoard::ReturnThreeChipsFromDeckToBoard);
    Hide(true);
}

void LoseDialog::RestartLevel() {
    state::User& user = Root().User();
    // Read once before the board restarts, so the check for a heart and the charge below rest on
    // the same answer.
    const bool costsHeart = user.LevelCostsHeart();
    if (costsHeart && !user.IsHaveCountHearts(1)) {
        // This dialog stays open underneath, so the player can press restart again after getting
        // hearts.
        Root().DialogsController().OpenDialog(ui::TypeDialog::BuyHearts);
        return;
    }
    ReportSecondChance("restart");
    CurrentBoard().OnRestartBoard(true);
    if (costsHeart) user.DecrementCountHearts(1, true);
    Hide(true);
}

}  // namespace level
