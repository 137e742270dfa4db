/*
 * Runs the bars above and below the board: their slides, the booster buttons, the timer or level
 * counter, and the reaction to dialogs. `Init` has to come first, because the slides work from the
 * bar records it fills. It also subscribes to the dialogs, which from then on hide the bars and
 * bring them back while the board is enabled. The booster buttons are redrawn from the profile
 * whenever a booster count changes.
 */
#include "level/hud/GameBoardInterface.h"

#include "engine/controls/Button.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "frame/SafeArea.h"
#include "frame/TextManager.h"
#include "frame/extensions/Transform.h"
#include "level/GameBoard.h"
#include "level/boosters/BoosterNames.h"
#include "level/hud/LevelCounter.h"
#include "level/hud/Timer.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/bubbles/SimpleBubble.h"
#include "ui/dialog/DialogsController.h"

namespace level {

using frame::Direction;
using frame::GameObjectInfo;
using frame::Root;
using ui::TypeDialog;

REGISTER_COMPONENT(GameBoardInterface);

namespace {

constexpr float TimeToSlide = 0.4f;
constexpr int LevelTitleId = 1300;

// An immediate slide is the same tween, completed as soon as it has been started, so both cases
// end in the same place.
void SlideIn(GameObjectInfo& bar, bool smoothly, float delay, const Callback& onComplete) {
    bar.MoveToInitAnchoredPosition(TimeToSlide, delay, Ease::OutQuart, onComplete);
    if (!smoothly) bar.MoveLTD.Complete();
}

// The node stays active until the slide is over, so the bar can be seen leaving. It is switched
// off before `onComplete` runs, so a callback that shows the bar again is not undone.
void SlideOut(GameObjectInfo& bar, bool smoothly, const Callback& onComplete) {
    Node& node = *bar.GameObject;
    const Callback switchOff(&node, [&node, onComplete] {
        node.SetActive(false);
        onComplete();
    });
    bar.MoveToHideAnchoredPosition(TimeToSlide, 0, Ease::InQuart, switchOff);
    if (!smoothly) bar.MoveLTD.Complete();
}

}  // namespace

void GameBoardInterface::Describe(Fields& fields) {
    fields("safeAreaContainer", _safeAreaContainer);
    fields("topHud", _topHud);
    fields("bottomHud", _bottomHud);
    fields("boostersContainer", _boostersContainer);
    fields("levelLabel", _levelLabel);
    fields("settingsButton", _settingsButton);
    fields("boosterButtons", _boosterButtons);
}

void GameBoardInterface::Init() {
    Bind(*_settingsButton, {this, &GameBoardInterface::OnOpenSettingsDialog});
    for (const auto& button : _boosterButtons) {
        // The lambda holds its own copy of the reference, and reads the type and the ignore time
        // at the tap, not now. A tap during the ignore time is dropped, not kept for later.
        Bind(button->GetButton(), {this, [button] {
                                       if (button->IgnoreTimeLeft <= 0)
                                           CurrentBoard().UseBooster(button->GetTypeBooster());
                                   }});
    }
    UpdateBoosterButtons();
    // The places are recorded before the container is handed to `KeepInSafeArea`.
    InitGameObjectInfos();
    frame::KeepInSafeArea(*_safeAreaContainer);

    Root().User().OnChangeBoosterCount.Subscribe(this, [this](TypeBooster, bool) { UpdateBoosterButtons(); });
    Root().DialogsController().OnShowDialog.Subscribe(this, &GameBoardInterface::OnShowDialog);
    Root().DialogsController().OnHideAllDialogs.Subscribe(this, &GameBoardInterface::OnHideAllDialogs);
}

// Records each bar together with a hiding place outside this node's bounds, plus an extra distance
// along the same direction. Sizes and pivots are read once here, so a bar resized later would keep
// its old hiding place and height.
void GameBoardInterface::InitGameObjectInfos() {
    const auto remember = [this](Node& bar, Vec2 direction, float further) {
        GameObjectInfo info(bar);
        // The place is worked out for a bar's middle, but the bars hang by their outer edges.
        further += glm::dot((bar.Pivot() - 0.5f) * bar.Size(), direction);
        // For a bar 200 high with its pivot on the top edge and a direction of (0, 1), the line
        // above adds (1 - 0.5) * 200 = 100 to `further`.
        info.SetLocalHidePosition(frame::GetLocalPositionOffBoundsByDirection(GetNode(), bar, direction) +
                                  direction * further);
        return info;
    };
    HeightTopHud = _topHud->Size().y;
    HeightBottomHud = _bottomHud->Size().y;
    // A banner may push the top bar down while it is hidden.
    _topHudInfo = remember(*_topHud, Direction::Up, state::GameSettings::MaxShiftSafeArea);
    _bottomHudInfo = remember(*_bottomHud, Direction::Down, 0);
    _boostersContainerInfo = remember(*_boostersContainer, Direction::Down, 0);
}

// Refreshes what the bars contain but does not bring them in; that takes a separate call to the
// show methods.
void GameBoardInterface::OnEnableBoard() {
    UpdateEnableElements();
    UpdateBoosterButtons();
}

void GameBoardInterface::OnDisableBoard(bool smoothly) {
    HideTopHud(smoothly);
    HideBottomHud(smoothly);
}

// A click counts only when the base class accepts it, the board's state is Complete and no dialog
// is open.
bool GameBoardInterface::GameObjectClickHandler(Node* selectedObj) {
    return Interactable::GameObjectClickHandler(selectedObj) &&
           CurrentBoard().StateBoard == frame::StateBoard::Complete &&
           Root().DialogsController().GetCountDialogs() == 0;
}

void GameBoardInterface::OnOpenSettingsDialog() {
    Root().DialogsController().OpenDialog(TypeDialog::Settings);
}

// These four dialogs leave the bars where they are. Any other type sends both away, but only while
// the board is enabled.
void GameBoardInterface::OnShowDialog(TypeDialog type) {
    const bool needsHud = type == TypeDialog::BeforeInterstitial || type == TypeDialog::Tutorial ||
                          type == TypeDialog::DescriptionBooster || type == TypeDialog::ActionBooster;
    if (CurrentBoard().IsEnable && !needsHud) HideHud();
}

// The type is ignored, so the bars are told to return even after a dialog that left them in place.
void GameBoardInterface::OnHideAllDialogs(TypeDialog) {
    if (CurrentBoard().IsEnable) ShowHud();
}

void GameBoardInterface::ClearTopHud() {
    // `DestroyNow` is used so that an old widget does not share the bar with one created right
    // after this call.
    if (_timer) _timer->GetNode().DestroyNow();
    if (_levelCounter) _levelCounter->GetNode().DestroyNow();
    _levelLabel->SetText(frame::TrFormat(LevelTitleId, {std::to_string(Root().User().GetCurrentLevelId())}));
}

// Nothing here removes an earlier timer, so call `ClearTopHud` before a new level's widget is
// made. The same holds for the level counter.
void GameBoardInterface::CreateTimer() {
    _timer = Prefab("Prefabs/GameBoard/Timer").Instantiate<Timer>(*_topHud);
}

void GameBoardInterface::CreateLevelCounter(int countLevels) {
    _levelCounter = Prefab("Prefabs/GameBoard/LevelCounter/LevelCounter").Instantiate<LevelCounter>(*_topHud);
    if (_levelCounter) _levelCounter->SetCountLevel(countLevels);
}

void GameBoardInterface::UpdateTimer(float time) {
    if (_timer) _timer->UpdateTime(time);
}

void GameBoardInterface::UpdateCountCompletedLevels(int levelsLeft) {
    if (_levelCounter) _levelCounter->UpdateCountCompletedLevels(levelsLeft);
}

// Null for a type that has no button in the list, so callers have to check. The first button wins
// if two share a type.
BoosterButton* GameBoardInterface::GetBoosterButtonByType(TypeBooster type) const {
    const auto found =
        std::ranges::find(_boosterButtons, type, [](const auto& each) { return each->GetTypeBooster(); });
    return found == _boosterButtons.end() ? nullptr : found->Get();
}

// The free booster shows as unlimited whatever the player owns; the others show the profile's
// count.
void GameBoardInterface::UpdateBoosterButtons() {
    for (const auto& button : _boosterButtons) {
        if (button->GetTypeBooster() == CurrentBoard().GameProgress.FreeBooster) {
            button->SetUnlimited();
        } else {
            button->SetCount(Root().User().GetCountBooster(button->GetTypeBooster()));
        }
    }
}

void GameBoardInterface::EnableInteractableBoosterButtons(bool enable) {
    for (const auto& button : _boosterButtons) button->SetEnableInteractable(enable);
}

void GameBoardInterface::SetEnableBooster(TypeBooster type, bool enable) {
    if (BoosterButton* button = GetBoosterButtonByType(type)) button->GetNode().SetActive(enable);
}

void GameBoardInterface::SetEnableAllBoosters(bool enable) {
    for (const auto& button : _boosterButtons) button->GetNode().SetActive(enable);
}

// Level 1 has neither settings nor boosters, level 2 adds the settings button, and level 3 and
// later have both. This sets all booster buttons alike, so it overrides an earlier
// `SetEnableBooster`.
void GameBoardInterface::UpdateEnableElements() {
    const int level = Root().User().GetCurrentLevelId();
    _settingsButton->GetNode().SetActive(level > 1);
    SetEnableAllBoosters(level > 2);
}

void GameBoardInterface::CreateWarningPanel(TypeBooster type) {
    // Set before the bubble is made, so it holds even when `Create` returns null.
    SetIgnoreTime(1);
    auto* bubble = ui::SimpleBubble::Create("SimpleBubble", *_boostersContainer, TextsOf(type).refusal);
    if (!bubble) return;
    // It rises from the middle of the bar, where a tail would point at the wrong booster.
    bubble->GetNode().Find("Tail")->SetActive(false);
    // The bubble is placed at height 113 without a tween, then moves up by 110 to 223 and
    // dismisses itself when that move is done.
    bubble->SetLocalPosition({0, 113}, false);
    bubble->SetSortingLayerAndOrder("GameBoardInterface", 1000);
    bubble->Show(true);
    bubble->SetLocalPosition({0, 223}, true, 0.8f, 0, {bubble, &ui::SimpleBubble::Dismiss});
}

void GameBoardInterface::ShowTopHud(bool smoothly, float delay, Callback onComplete) {
    // The flag changes when the slide starts, not when it ends; the same goes for hiding and for
    // the bottom bar.
    IsTopHudShown = true;
    SlideIn(_topHudInfo, smoothly, delay, onComplete);
}

void GameBoardInterface::HideTopHud(bool smoothly, Callback onComplete) {
    IsTopHudShown = false;
    SlideOut(_topHudInfo, smoothly, onComplete);
}

void GameBoardInterface::ShowBottomHud(bool smoothly, float delay, Callback onComplete) {
    IsBottomHudShown = true;
    // The boosters stay behind while the bar comes in, and then follow it.
    _boostersContainerInfo.TryCancelMoveLtd();
    // Under the safe area container the boosters are not carried along by the moving bar.
    _boostersContainerInfo.SetParent(_safeAreaContainer.Get());
    // The delay is used twice, and `onComplete` waits for the boosters. With a delay of 0.5 the
    // bar moves from 0.5 to 0.9 seconds, and the boosters from 1.4 to 1.8.
    const Callback bringBoosters(this, [this, smoothly, delay, onComplete] {
        _boostersContainerInfo.AttachToInitParent();
        SlideIn(_boostersContainerInfo, smoothly, delay, onComplete);
    });
    SlideIn(_bottomHudInfo, smoothly, delay, bringBoosters);
}

void GameBoardInterface::HideBottomHud(bool smoothly, Callback onComplete) {
    IsBottomHudShown = false;
    // A show that was cut short may have left the boosters under the safe area container. Putting
    // them back under their own parent, in their usual place, lets the bar carry them off.
    _boostersContainerInfo.AttachToInitParent();
    _boostersContainerInfo.ReturnToInitAnchoredPosition();
    SlideOut(_bottomHudInfo, smoothly, onComplete);
}

void GameBoardInterface::ShowHud() {
    ShowTopHud(true);
    ShowBottomHud(true);
}

void GameBoardInterface::HideHud() {
    HideTopHud(true);
    HideBottomHud(true);
}

}  // namespace level
