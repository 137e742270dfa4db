/*
 * Plays the reveal of the rewards as a chain of callbacks, each step starting the next when its
 * animation is done: characters, star, header, coins and, if there are any, keys. An empty click
 * can bring up the buttons and the ad panel before the chain has ended. Every exit goes through
 * Hide, which lets the first call pass and ends in HideDialog, where the choice between next level
 * and farm takes effect. AllAnimationsCompleted tells Hide whether the rewards must first jump to
 * their final state, and WillBeHide marks a dialog that is leaving.
 */
#include "level/dialogs/win/WinDialog.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "farm/Farm.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/audio/MusicManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/audio/VibrationController.h"
#include "level/GameBoard.h"
#include "level/dialogs/win/ContinueRule.h"
#include "level/dialogs/win/WinAdvertisingPanel.h"
#include "level/dialogs/win/WinGirl.h"
#include "level/dialogs/win/WinRewardItem.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/effects/TextAnimated.h"
#include "ui/widgets/Blink.h"

namespace level {

using frame::Root;

REGISTER_COMPONENT(WinDialog);

namespace {

// The gap leaves room for the shifts that WinGirl adds to its base order. In a dialog at 100 the
// characters are based at 105 and take 104 to 107, below the header at 110.
constexpr int OrderStep = 5;
constexpr float DelayBetweenButtons = 0.1f;

bool NeedContinueGame() {
    return LeadsToNextLevel(Root().User(), farm::IsAnythingAffordable());
}

void VibrateForCounting() {
    Root().VibrationController().LightImpactVibration(10, 0.1f);
}

}  // namespace

void WinDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("header", _header);
    fields("continueButton", _continueButton);
    fields("farmButton", _farmButton);
    fields("blink", _blink);
    fields("winGirl", _winGirl);
    fields("advertisingPanelDummy", _advertisingPanelDummy);
    fields("starRewardItem", _starRewardItem);
    fields("coinsRewardItem", _coinsRewardItem);
    fields("rewardsContainer", _rewardsContainer);
}

void WinDialog::Init(const GameProgress& gameProgress) {
    _gameProgress = gameProgress;
    _continueButton->HideScale(false);
    _farmButton->HideScale(false);
    Bind(_continueButton->GetButton(), {this, &WinDialog::OnClickContinueButton});
    Bind(_farmButton->GetButton(), {this, &WinDialog::OnClickFarmButton});
    _header->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 2 * OrderStep);
    _header->Hide();
    _blink->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 2 * OrderStep);
    _winGirl->SetOrderLayer(GetSortingLayer(), GetSortingOrder() + OrderStep);
    InitRewards();
    // A key slot may just have joined the container, so the layout is rebuilt before the
    // advertising panel is placed.
    Scene::RebuildLayout();
    CreateAdvertisingPanelIfNeed();
    SetIgnoreTime(0.5f);
}

void WinDialog::InitRewards() {
    // The key slot exists only when keys were collected. It is created before the loop so that the
    // loop can hide and sort it with the other slots.
    if (_gameProgress.CollectedBattlePassKeyInLevel > 0) {
        const Prefab slot("Prefabs/Dialogs/Win/Items/BattlePasKey");
        _battlePasKeyRewardItem = slot.Instantiate<WinRewardItem>(*_rewardsContainer);
    }
    for (WinRewardItem* item : GetRewardItems()) {
        item->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + OrderStep);
        item->Hide(false);
        item->SetCount(0, false);
    }
}

std::vector<WinRewardItem*> WinDialog::GetRewardItems() const {
    return _rewardsContainer->GetAllInChildren<WinRewardItem>();
}

void WinDialog::CreateAdvertisingPanelIfNeed() {
    const state::GameSettings& settings = Root().GameSettings();
    // The threshold itself is still excluded: at 5, a current level id of 5 gets no panel and 6
    // does.
    if (Root().User().GetCurrentLevelId() <= settings.AdvertisingInWinDialogAfterLevel) return;
    const Prefab panel("Prefabs/Dialogs/Win/AdvertisingPanel");
    _advertisingPanel = panel.Instantiate<WinAdvertisingPanel>(*_advertisingPanelDummy);
    if (!_advertisingPanel) return;
    // The panel's Init takes the current position as the shown place, so the layout must be
    // settled before it, and Hide must come after it.
    Scene::RebuildLayout();
    _advertisingPanel->Init(*this, settings.CountCoinsRewardForAds);
    _advertisingPanel->CoinGameItem().SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + OrderStep);
    _advertisingPanel->Hide(false);
    _advertisingPanel->OnReward = {this, &WinDialog::OnReward};
}

void WinDialog::OnShownComplete() {
    Root().MusicManager().Mute(true, 1);
    Root().SoundManager().PlaySound("win_dialog");
    ShowCharacters();
}

void WinDialog::ShowCharacters() {
    const float length = _winGirl->PlayAnimation("win");
    _winGirl->PlayAnimation(Root().User().GetCurrentLevelId() % 2 == 1 ? "alpha_duruded" : "alpha_ruderu");
    // Only the length of the first clip sets the pace: a clip of 2 seconds brings the star after 1
    // second.
    DelayedCall(this, length / 2, UnlessClosing({this, &WinDialog::ShowStar}));
}

void WinDialog::ShowStar() {
    Root().SoundManager().PlaySound("drop_item_from_level");
    _starRewardItem->Show(true, {this, [next = UnlessClosing({this, &WinDialog::ShowHeader})] {
                                     Root().VibrationController().MediumImpactVibration();
                                     next();
                                 }});
}

void WinDialog::ShowHeader() {
    _header->PlayWaveAnimation(0.3f, 0, UnlessClosing({this, &WinDialog::ShowCoins}));
}

void WinDialog::ShowCoins() {
    Root().SoundManager().PlaySound("drop_item_from_level");
    _coinsRewardItem->Show(true, UnlessClosing({this, &WinDialog::ShowCountCoins}));
}

void WinDialog::ShowCountCoins() {
    _blink->Play();
    CountUpCoins(UnlessClosing({this, &WinDialog::ShowKey}));
}

void WinDialog::ShowKey() {
    // Without a key slot the coin count was the last step, so the reveal ends here.
    if (!_battlePasKeyRewardItem) return CompleteReveal();
    _battlePasKeyRewardItem->Show(true, UnlessClosing({this, &WinDialog::ShowCountKeys}));
}

void WinDialog::ShowCountKeys() {
    VibrateForCounting();
    _battlePasKeyRewardItem->SetCount(_gameProgress.CollectedBattlePassKeyInLevel, true,
                                      {this, &WinDialog::CompleteReveal});
}

void WinDialog::CompleteReveal() {
    ShowCloseButtonAndAdvertisingPanel();
    // From now on Hide goes straight to HideDialog instead of speeding up the rewards first.
    AllAnimationsCompleted = true;
}

void WinDialog::CountUpCoins(Callback onComplete) {
    VibrateForCounting();
    // The counter lives in the callback, so each count-up starts afresh. The sound comes on
    // updates 5, 10, 15 and so on, not on each one.
    const auto clink = [updates = 0]() mutable {
        if (++updates % 5 == 0) Root().SoundManager().PlaySound("coins");
    };
    _coinsRewardItem->SetCount(_gameProgress.GetAllEarnedCountCoins(), true, onComplete, {this, clink});
}

// AllAnimationsCompleted is left as it is, so a later Hide may run this once more. That does no
// harm to the result, as it sets final values and adds nothing up.
void WinDialog::SpeedUpDialog(Callback onComplete) {
    for (WinRewardItem* item : GetRewardItems()) item->Show(false);
    _coinsRewardItem->SetCount(_gameProgress.GetAllEarnedCountCoins(), false);
    if (_battlePasKeyRewardItem) _battlePasKeyRewardItem->SetCount(_gameProgress.CollectedBattlePassKeyInLevel, false);
    DelayedCall(this, 0.2f, onComplete);
}

bool WinDialog::EmptyClickHandler() {
    if (!Dialog::EmptyClickHandler()) return false;
    ShowCloseButtonAndAdvertisingPanel();
    return true;
}

// Reached by empty clicks and again at the end of the reveal, so whatever is already shown is
// skipped.
void WinDialog::ShowCloseButtonAndAdvertisingPanel() {
    if (_advertisingPanel && !_advertisingPanel->IsShown()) _advertisingPanel->Show(true);
    ShowButtonsContainer();
}

void WinDialog::ShowButtonsContainer() {
    const bool wasShown = _continueButton->IsShown();
    if (!wasShown) _continueButton->ShowScale(true);
    // When the rule sends the player to the farm, the continue button itself leads there and the
    // farm button stays hidden. The delay applies only when both buttons appear together.
    if (!_farmButton->IsShown() && NeedContinueGame()) _farmButton->ShowScale(true, wasShown ? 0 : DelayBetweenButtons);
}

void WinDialog::HideButtonsContainer() {
    const bool hadFarmButton = _farmButton->IsShown();
    if (hadFarmButton) _farmButton->HideScale(true);
    _continueButton->HideScale(true, hadFarmButton ? DelayBetweenButtons : 0);
}

void WinDialog::OnReward(int count) {
    constexpr float TimeToContinue = 1.5f;
    if (!_advertisingPanel) return frame::Log::Assert(this, "no advertising panel");
    // Lasts as long as the wait for the automatic continue at the end of this method.
    SetIgnoreTime(TimeToContinue);
    // Recorded before the coin flies, because the count-up on landing and the analytics in
    // HideDialog read their totals from the progress.
    _gameProgress.CollectedCountCoinsInWinDialog = count;
    // Once the dialog is leaving there is no coin left to fly to the counter and refresh it.
    Root().User().IncrementCountCoins(count, WillBeHide);
    // The coins are granted above this check, so a reward that arrives while the dialog is leaving
    // is still paid; only the show is dropped.
    if (WillBeHide) return;
    FlyRewardCoin();
    _advertisingPanel->MoveCountRewardLabelToCenter();
    DelayedCall(this, TimeToContinue, UnlessClosing({this, &WinDialog::OnClickContinueButton}));
}

void WinDialog::FlyRewardCoin() {
    // The coin lands at 0.6 seconds, waits another 0.6 and fades for 0.2, so it is gone at 1.4,
    // just before OnReward continues at 1.5.
    constexpr float FlightTime = 0.6f, FadeTime = 0.2f, FadeDelay = 0.6f;
    ui::GameItem& coin = _advertisingPanel->CoinGameItem();
    ui::GameItem& target = _coinsRewardItem->Icon();
    // With the target as its parent, the coin's local origin is the spot where it has to land.
    coin.SetParent(target.GetNode());
    coin.SetDeltaSortingOrder(OrderStep);
    coin.MoveCurveToLocalPosition(Vec2(), FlightTime, 0, {&target, [&target] { target.PlayBlink(-0.1f, 0.1f, 0); }},
                                  90);
    const auto merge = [this, &coin] {
        CountUpCoins({});
        coin.SetAlpha(0, FadeTime, FadeDelay);
        // The coin is already at scale 1 by now, so this tween changes nothing visible and serves
        // to destroy the node when the fade ends.
        coin.SetScale(1, FadeTime, FadeDelay, {&coin.GetNode(), &Node::Destroy});
    };
    coin.SetScale(1, FlightTime, 0, {this, merge});
}

void WinDialog::OnClickContinueButton() {
    // Asked again at the click, since coins from an ad may have made something affordable after
    // the buttons appeared. The farm button skips this, so the flag keeps its initial false and
    // leads to the farm.
    _needContinueGame = NeedContinueGame();
    Hide(true);
}

bool WinDialog::Hide(bool) {
    // The flag is set before anything else, so a second tap or the delayed continue cannot start
    // another exit, even while SpeedUpDialog is still waiting.
    if (std::exchange(WillBeHide, true)) return false;
    if (AllAnimationsCompleted) {
        HideDialog();
    } else {
        SpeedUpDialog({this, &WinDialog::HideDialog});
    }
    return true;
}

void WinDialog::HideDialog() {
    Root().MusicManager().Mute(false, 1);
    // The icons are handed to the home screen before the dialog starts to close, each with the
    // type that tells where it flies.
    for (WinRewardItem* item : GetRewardItems()) mainboard::Home().AttachWinDialogIcons(item->Type(), item->Icon());
    HideButtonsContainer();
    // The base version is called by name because this class's own Hide would return at once, with
    // WillBeHide already set.
    Dialog::Hide(true);
    Root().AnalyticsManager().EndProgressionEvent(_gameProgress.LevelXml, true, _gameProgress.GetDuration(),
                                                  _gameProgress.GetDataEarned(), _gameProgress.GetDataSpent());
    if (_needContinueGame) {
        mainboard::Home().StartForceFlyItems();
        CurrentBoard().OnContinueGame(true);
    } else {
        // Going to the farm ends the run of continued levels, so the limit in LeadsToNextLevel
        // starts counting anew.
        Root().User().ClearCountCountContinueGame();
        Root().MainScene().EnableMainBoard(true, 0);
    }
}

}  // namespace level
