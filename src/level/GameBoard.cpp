/*
 * Runs a level on the board from entry to exit. OnEnableBoard calls LoadLevel, which reads the
 * level, resets progress and hud, and passes BuildChips on as a callback; once the chips have
 * landed, OnChipsShown opens the board for play. StateBoard ties these steps together: Loading
 * while the level is set up, Complete while Update handles clicks, time and hints, None when no
 * level is running. Init must come first, since it prepares the pool, the deck, the layers and the
 * dialog subscriptions.
 */
#include "level/GameBoard.h"

#include "devtools/TestManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/audio/SoundManager.h"
#include "level/chips/ChipObject.h"
#include "level/chips/ChipsLayer.h"
#include "level/deck/Deck.h"
#include "level/dialogs/BeforeInterstitialDialog.h"
#include "level/hud/GameBoardInterface.h"
#include "level/rules/LevelFiles.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsflyerProvider.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/Fade.h"
#include "ui/effects/Blur.h"

namespace level {

using frame::Root;
using frame::StateBoard;
using services::AppsflyerProvider;
using ui::TypeDialog;

REGISTER_COMPONENT(GameBoard);

namespace {

constexpr int LastLevelWithMoveHint = 2;
constexpr float IdleTimeBeforeMoveHint = 3, TimeBetweenMoveHints = 2;

/// Chips land from the middle outwards, and layer upon layer.
float GetDelayToShow(const ChipObject& chip) {
    // A chip 500 units from the world's origin in layer 3 waits 0.3 + 0.5 + 0.4 = 1.2 seconds.
    return 0.3f + glm::length(chip.GetNode().Position()) / 1000 +
           0.2f * static_cast<float>(chip.Info().Coordinates.layer - 1);
}

}  // namespace

GameBoard& CurrentBoard() {
    return *Root().MainScene().GameBoard;
}

// Cheat mode is passed as a function, so it is read when asked for and not fixed at construction.
GameBoard::GameBoard() : ChipsController(Random::Shared(), [] { return Root().IsCheatMode; }) {}

void GameBoard::Describe(Fields& fields) {
    fields("fade", _fade);
    fields("deck", Deck);
    fields("gameBoardInterface", GameBoardInterface);
    fields("chipsLayer", ChipsLayer);
}

void GameBoard::Init() {
    ChipObjectPool.Init(Node::Create("Pool", &GetNode()));
    _fade->Init();
    Deck->Init(*this);
    GameBoardInterface->Init();
    ChipsLayer->Init(*this);
    Root().DialogsController().OnShowDialog.Subscribe(this, &GameBoard::OnShowDialog);
    Root().DialogsController().OnHideAllDialogs.Subscribe(this, &GameBoard::OnHideAllDialogs);
}

void GameBoard::OnEnableBoard(bool /*smoothly*/, float /*delay*/) {
    // Set before LoadLevel, which may open the interstitial dialog: OnShowDialog lowers the fade
    // only while this flag holds.
    IsEnable = true;
    SetIgnoreTime(1.5f);
    EnableFadeAndBlur();
    GameBoardInterface->OnEnableBoard();
    LoadLevel("main");
    GameBoardTutorial.OnLevelEntered();
    IsFirstEnable = false;
}

float GameBoard::OnDisableBoard(bool smoothly) {
    // Cleared first, so that dialogs closing from here on do not bring the fade back through
    // OnHideAllDialogs.
    IsEnable = false;
    StateBoard = StateBoard::None;
    const float time = GetTimeNecessaryForDisableBoard();
    if (smoothly) {
        DisableFadeAndBlur(time);
    } else {
        _fade->DisableFade(0, 0);
    }
    GameBoardInterface->OnDisableBoard(smoothly);
    MakeClearBoard(true, Clearing::Level);
    // The caller gets the closing time in both cases, even when the fade was dropped at once.
    return time;
}

void GameBoard::SetStateBoard(frame::StateBoard state) {
    StateBoard = state;
    // Booster buttons are switched off while loading and on when the board is complete; other
    // states leave them as they are.
    if (state == StateBoard::Complete || state == StateBoard::Loading) {
        GameBoardInterface->EnableInteractableBoosterButtons(state == StateBoard::Complete);
    }
}

DealSettings GameBoard::GetDealSettings() {
    state::User& user = Root().User();
    return {user.GetCurrentGameDifficulty(), user.BattlePas().IsAvailable() && user.BattlePas().IsActive()};
}

void GameBoard::LoadLevel(std::string_view placement) {
    state::User& user = Root().User();
    // The last level's chips may still be hiding.
    if (!ChipObjects.empty()) ClearBoard(Clearing::Level);
    SetStateBoard(StateBoard::Loading);

    // Read first: a level that cannot be played must not count as started, nor bring an ad.
    const std::string path =
        ChoosePathToLevel(Root().PathToForceLoadLevel, Root().ForceLoadLevel, user.GetCurrentLevelXml());
    if (!ChipsController.LoadLevel(path, GetDealSettings())) return LeaveUnplayableLevel();

    Root().AnalyticsManager().StartProgressionEvent(user.GetCurrentLevelXml());
    Root().DialogsController().TryCashDialog(TypeDialog::Win);
    Root().DialogsController().TryCashDialog(TypeDialog::Lose);
    CheckNeedShowInterstitial();
    user.LevelStarted();
    _timeElapsedSinceLastMove = 0;
    _isFirstMove = true;
    // Progress must be rebuilt before the interface, which reads the remaining time and the level
    // count from it.
    RefreshGameProgress();
    RefreshInterface();
    // The chips are built through this callback, which may come after this method has returned.
    // BuildChips therefore checks the state again.
    Boosters.CheckNeedShowDescriptionBooster({this, &GameBoard::BuildChips});

    const int level = user.GetCurrentLevelId();
    AppsflyerProvider::StartLevel(false, LevelType, placement, level, AppsflyerProvider::BalanceId(level));
    Root().SoundManager().PlaySound("start_board");
}

void GameBoard::LeaveUnplayableLevel() {
    // With the state at None, Update skips play and a late BuildChips call does nothing.
    StateBoard = StateBoard::None;
    Root().User().LevelCancelled();
    // Whoever started the level is still switching boards, so let that finish first.
    _loadLtd = DelayedCall(this, 0.5f, [] { Root().MainScene().EnableMainBoard(true, 0); });
}

void GameBoard::CheckNeedShowInterstitial() {
    state::User& user = Root().User();
    const state::GameSettings& settings = Root().GameSettings();
    // Test runs and payers leave before the counter is raised, and so do levels below the
    // threshold, so none of these count towards the next ad.
    if (Root().TestManager().IsRun() || user.IsPayer()) return;
    if (user.GetCurrentLevelId() < settings.ShowInterstitialAfterLevel) return;
    // With a frequency of 3, level starts at counter 0, 1 and 2 pass without an ad, and from 3 on
    // one is offered if it is ready.
    if (user.GetCounterInterstitial() >= settings.ViewFrequencyInterstitial &&
        Root().AdvertisingManager().IsInterstitialAdReady()) {
        Root().DialogsController().Open<BeforeInterstitialDialog>(TypeDialog::BeforeInterstitial, 0, "interstitial");
    }
    // Raised whether or not the dialog was opened, and not reset here.
    user.IncrementCounterInterstitial();
}

void GameBoard::RefreshGameProgress() {
    const state::User& user = Root().User();
    // A fresh object drops the previous level's time and counts. The limit and the additional
    // levels are filled in before StartGame.
    GameProgress = level::GameProgress(user.GetCurrentLevelXml());
    if (ChipsController.IsLevelWithCoins()) {
        const int limit = ChipsController.GetTimeToCompleteLevel(user.GetCurrentGameDifficulty());
        GameProgress.AddTimeToCompleteLevel(static_cast<float>(limit));
    }
    GameProgress.CountLevelsToBeCompleted += ChipsController.GetCountAdditionalLevels();
    GameProgress.StartGame();
}

void GameBoard::RefreshInterface() {
    GameBoardInterface->ClearTopHud();
    // The top hud has either a timer or a level counter; coins take precedence when a level has
    // both.
    if (ChipsController.IsLevelWithCoins()) {
        GameBoardInterface->CreateTimer();
        GameBoardInterface->UpdateTimer(GameProgress.RemainingTimeToCompleteLevel);
    } else if (ChipsController.IsLevelHaveAdditionalLevels()) {
        GameBoardInterface->CreateLevelCounter(GameProgress.CountLevelsToBeCompleted);
        GameBoardInterface->UpdateCountCompletedLevels(GameProgress.CountLevelsToBeCompleted - 1);
    }
    // A level entered straight from a win may be the one that unlocks the buttons.
    GameBoardInterface->UpdateEnableElements();
    GameBoardInterface->ShowHud();
    GameBoardInterface->UpdateBoosterButtons();
}

void GameBoard::BuildChips() {
    // The level may have been left or restarted while a booster was being introduced.
    if (StateBoard != StateBoard::Loading || !ChipObjects.empty()) return;
    for (ChipInfo* info : ChipsController.GetChipsInMap(false, false)) {
        ChipObject* chip =
            ChipObjectPool.GetChip(info->TypeChip, ChipsLayer->GetSortingLayerById(info->Coordinates.layer));
        // The pool may have no chip for a type; that entry is skipped and gets no view on the
        // board.
        if (!chip) continue;
        chip->SetChipInfo(*info);
        chip->GetNode().SetLocalPosition(info->CreatePosition);
        chip->PlayHideAnimation(false, TimeToHideChip);
        PutChipInLayer(*chip);
        ChipObjects.emplace_back(chip);
    }
    // Must follow the loop and precede the show animations, because GetDelayToShow reads world
    // positions, which depend on the layer's final scale and place.
    ChipsLayer->SetScaleAndPositionAfterBuildLevel();
    UpdateLockedStateChips(false);

    // All chips share this one countdown. It starts from the chips actually created, since a
    // skipped entry would never report its landing and the board would stay in Loading.
    const Callback landed = Countdown(static_cast<int>(ChipObjects.size()), {this, &GameBoard::OnChipsShown});
    for (const auto& chip : ChipObjects) chip->PlayShowAnimation(GetDelayToShow(*chip), landed);
}

void GameBoard::OnChipsShown() {
    // From here on Update accepts clicks and the booster buttons work, so the tutorial is told
    // only afterwards.
    SetStateBoard(StateBoard::Complete);
    GameBoardTutorial.OnBuildChips();
}

void GameBoard::Update() {
    // The base class is updated in every state; what follows is for a board in play.
    Board::Update();
    if (StateBoard != StateBoard::Complete) return;
    // Time advances first, so the hint check below works with this frame's values.
    UpdateTime();
    CheckClickOnChip();
    CheckNeedMakeMoveHint();
}

void GameBoard::UpdateTime() {
    _timeElapsedSinceLastMove += Time::Delta();
    if (_delayBeforeMoveHint > 0) _delayBeforeMoveHint -= Time::Delta();
    UpdateRemainingTimeToCompleteLevel(Time::Delta());
}

void GameBoard::UpdateRemainingTimeToCompleteLevel(float deltaTime) {
    // The clock stands still until chip collection has started. It also stops at zero, which keeps
    // the dialog below from opening again on each later frame.
    if (!GameProgress.ChipCollectionStarted || GameProgress.RemainingTimeToCompleteLevel <= 0) return;
    // An open dialog pauses the countdown.
    if (Root().DialogsController().GetCountDialogs() > 0) return;
    GameProgress.UpdateTimeToCompleteLevel(deltaTime);
    GameBoardInterface->UpdateTimer(GameProgress.RemainingTimeToCompleteLevel);
    if (GameProgress.RemainingTimeToCompleteLevel <= 0) Root().DialogsController().OpenDialog(TypeDialog::TimeIsOver);
}

void GameBoard::CheckNeedMakeMoveHint() {
    if (Root().User().GetCurrentLevelId() > LastLevelWithMoveHint) return;
    // Without a move, the first hint comes after 3 seconds and the next ones about 2 seconds
    // apart, at roughly 5 and 7.
    if (_timeElapsedSinceLastMove < IdleTimeBeforeMoveHint || _delayBeforeMoveHint > 0) return;
    const ChipInfo* chip = ChipsController.GetPriorityChipForMove();
    // A chip of the map can lack a view. Returning before the delay is set means the search is
    // repeated on the next frame.
    if (!chip || !chip->View) return;
    _delayBeforeMoveHint = TimeBetweenMoveHints;
    chip->View->PlayBlinkAnimation();
}

void GameBoard::EnableFadeAndBlur() {
    _fade->EnableFade(0.79f, Root().User().GetCurrentLevelId() < 2 ? 0.6f : 0.3f, 0);
    Root().MainScene().Farm->Blur().EnableBlur(true, 0.3f, 0.5f);
}

// `delay` is the closing time from OnDisableBoard, so fade and blur begin to lift once it has
// passed.
void GameBoard::DisableFadeAndBlur(float delay) {
    _fade->DisableFade(0.3f, delay);
    Root().MainScene().Farm->Blur().DisableBlur(true, 0.5f, delay);
}

void GameBoard::OnShowDialog(TypeDialog type) {
    // The dialogs' own backdrop takes over; both together would be black.
    if (IsEnable && type != TypeDialog::Tutorial) _fade->DisableFade(0.4f, 0.1f);
}

void GameBoard::OnHideAllDialogs(TypeDialog) {
    // Dialogs also close while the board is off, and the fade must not come up then.
    if (IsEnable) _fade->EnableFade(0.8f, 0.4f, 0.1f);
}

}  // namespace level
