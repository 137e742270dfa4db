/*
 * Runs the rewarded-ad strip of a dialog: a click shows an ad, the watched ad adds to the saved
 * record, and the bar follows. The record changes in a callback owned by the root, while the panel
 * keeps `_currentProgress` as a copy for display, which can differ from the save until the bar has
 * filled. Once the gift is earned, its icon lifts, the dialog hides and the icon flies to a
 * booster button or the main board. `Init` has to come before clicks and animations, since it
 * stores the dialog and creates the icon.
 */
#include "ui/adreward/AdvertisingPanel.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/EnumHelper.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/audio/SoundManager.h"
#include "level/GameBoard.h"
#include "level/hud/BoosterButton.h"
#include "level/hud/GameBoardInterface.h"
#include "mainboard/MainBoard.h"
#include "services/ads/AdvertisingManager.h"
#include "state/User.h"
#include "ui/dialog/Dialog.h"

namespace ui {

REGISTER_COMPONENT(AdvertisingPanel);

namespace {

using frame::Root;

constexpr std::string_view Placement = "advertising_rewar_panel";
// Added both to the saved record and to the panel's own copy, so the two have to share this step.
constexpr int ProgressPerAd = 10;
constexpr int ProgressForComplete = state::AdvertisingReward::GetProgressToComplete();
constexpr int OrderAboveDialog = 5, GiftOrderAbovePanel = 5;
constexpr float BoardIgnoreTime = 2.3f;

/// Answers whether this ad earned the gift.
bool CountWatchedAd(const state::RewardData& gift) {
    state::AdvertisingReward& record = Root().User().AdvertisingReward();
    record.AddProgress(ProgressPerAd);
    // Below the goal the ad adds progress and nothing else.
    if (!record.IsCollectedProgressCompleted()) return false;
    // Reached only at the goal, so one counted ad applies the gift at most once.
    record.RefreshProgress();
    Root().User().ApplyReward(gift, true);
    return true;
}

// The flights belong to the gift: the panel is destroyed before they begin.

void MoveRewardItemToBoosterButton(GameItem& gift, level::TypeBooster booster, float dialogHideTime) {
    level::GameBoard& board = level::CurrentBoard();
    board.SetIgnoreTime(BoardIgnoreTime);
    level::GameBoardInterface& hud = *board.GameBoardInterface;
    const Ref<level::BoosterButton> button = hud.GetBoosterButtonByType(booster);
    // The completion captures the HUD by reference, so the HUD is also named as its owner.
    const GameItem::Flight flight{
        .button = button->GetAnimatedButton(),
        .onArrive = [] { Root().SoundManager().PlaySound("buy_booster"); },
        .onComplete = {&hud, [&hud] { hud.UpdateBoosterButtons(); }},
    };
    // The wait is the dialog's hide time plus 0.8 s, so a hide time of 0.3 s gives 1.1 s. The
    // dummy is asked for when the wait ends, not when it is scheduled.
    gift.Delay(dialogHideTime + 0.8f,
               {&gift, [&gift, button, flight] { gift.FlyTo(button->DummyToCreateBooster(), flight); }});
}

void MoveRewardItemToMainBoard(GameItem& gift, TypeItem item) {
    const frame::MainScene& scene = Root().MainScene();
    // The main board is tested first. With neither board enabled no ignore time is set, and the
    // flight still goes ahead.
    if (scene.MainBoard->IsEnable) {
        scene.MainBoard->SetIgnoreTime(BoardIgnoreTime);
    } else if (scene.GameBoard->IsEnable) {
        scene.GameBoard->SetIgnoreTime(BoardIgnoreTime);
    }
    // The target is looked up after the wait, just before take-off. Capturing `gift` by reference
    // relies on the gift being the owner of this callback.
    gift.Delay(0.7f, {&gift, [&gift, item] {
                          const auto [target, button] = mainboard::TheBoard().GetDummyToFlyItem(item);
                          gift.FlyTo(*target, {.button = button});
                      }});
}

}  // namespace

AdvertisingPanel* AdvertisingPanel::CreateIfAvailable(state::TypeReward typeReward, int countReward,
                                                      Dialog& parentDialog, Node& dummy) {
    if (!Root().User().AdvertisingReward().IsAvailable()) return nullptr;
    auto* panel = Prefab(std::string(state::AdvertisingReward::GetPanelPrefab())).Instantiate<AdvertisingPanel>(dummy);
    if (!panel) return nullptr;
    // The position has to be set before `Init`, which takes the current place as the shown one.
    panel->GetNode().SetLocalPosition({});
    panel->Init(typeReward, countReward, parentDialog);
    // Sorting follows `Init` because the sorting overrides skip an icon that does not exist yet.
    // With the dialog at order 20 the panel goes to 25, and `SetSortingOrder(25)` puts the icon at
    // 30.
    panel->SetSortingLayerAndOrder(parentDialog.GetSortingLayer(), parentDialog.GetSortingOrder() + OrderAboveDialog);
    panel->Hide(false);
    return panel;
}

void AdvertisingPanel::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("progressFilledRounded", _progressFilledRounded);
    fields("rewardDummy", _rewardDummy);
    fields("advertisingButton", _advertisingButton);
}

void AdvertisingPanel::Init(level::TypeBooster typeBooster, int countReward, Dialog& parentDialog) {
    Init(frame::EnumHelper::ConvertToTypeReward(typeBooster), countReward, parentDialog);
}

void AdvertisingPanel::Init(state::TypeReward typeReward, int countReward, Dialog& parentDialog) {
    _typeReward = typeReward;
    _countReward = countReward;
    _parentDialog = parentDialog;
    InitSliding(GetNode());

    Bind(_advertisingButton->GetButton(), {this, &AdvertisingPanel::ShowAdvertising});
    _advertisingButton->GetAdvertisingStateVisualizer().UpdateState();

    // The enum value's name is the prefab's file name, so renaming a reward type means renaming
    // its prefab too.
    const Prefab icon(std::string("Prefabs/Interface/AdvertisingReward/Items/").append(EnumName(typeReward)));
    _rewardItem = icon.Instantiate<RewardItem>(*_rewardDummy);
    _rewardItem->SetCountLabel("x" + std::to_string(countReward));
    // Starts from the save without animation, so progress from earlier ads is there at once.
    ShowSavedProgress(false);
}

void AdvertisingPanel::SetSortingLayer(std::string_view layer) {
    CanvasOwner::SetSortingLayer(layer);
    if (_rewardItem) _rewardItem->GetGameItem().SetSortingLayer(layer);
}

void AdvertisingPanel::SetSortingOrder(int order) {
    CanvasOwner::SetSortingOrder(order);
    if (_rewardItem) _rewardItem->GetGameItem().SetSortingOrder(order + GiftOrderAbovePanel);
}

void AdvertisingPanel::UpdateProgress(bool smoothly) {
    // The cast avoids integer division: with a goal of 30, a progress of 10 gives about 0.33
    // instead of 0.
    const float ratio = static_cast<float>(_currentProgress) / ProgressForComplete;
    // The callback can lead back here through `ShowSavedProgress`. That second round stops at the
    // first test when the saved progress is below the goal.
    _progressFilledRounded->SetProgress(ratio, smoothly, 0.4f, 0,
                                        {this, [this] {
                                             if (_currentProgress < ProgressForComplete) return;
                                             // A full bar empties again, unless the save itself holds a full one.
                                             if (!Root().User().AdvertisingReward().IsCollectedProgressCompleted())
                                                 ShowSavedProgress(true);
                                         }});
}

void AdvertisingPanel::ShowSavedProgress(bool smoothly) {
    // Drops the panel's own count in favour of the saved one.
    _currentProgress = Root().User().AdvertisingReward().GetCurrentProgress();
    UpdateProgress(smoothly);
}

bool AdvertisingPanel::GameObjectClickHandler(Node* selectedObj) {
    // A click the base class accepts is still refused once the dialog is due to hide.
    return Interactable::GameObjectClickHandler(selectedObj) && !_parentDialog->WillBeHide;
}

void AdvertisingPanel::ShowAdvertising() {
    services::AdvertisingManager& ads = Root().AdvertisingManager();
    // Without a ready ad the click has no effect, and no callback is registered.
    if (!ads.IsRewardedAdReady()) return;
    // The ad can outlast the dialog: the root counts it and grants the gift, and only the show is the panel's.
    const state::RewardData gift(_typeReward, _countReward);
    const Action<bool> show(this, &AdvertisingPanel::OnShowAdvertisingComplete);
    // `CountWatchedAd` runs as the argument of `show`, so the save is up to date before the panel
    // reacts.
    ads.ShowRewardedAd({&Root(), [gift, show] { show(CountWatchedAd(gift)); }}, Placement);
}

void AdvertisingPanel::OnShowAdvertisingComplete(bool giftEarned) {
    // Counts on from the displayed value instead of reading the save, which has already been
    // refreshed if the gift was earned. The bar can then be seen to fill before it returns to the
    // saved progress.
    _currentProgress += ProgressPerAd;
    if (giftEarned) PlayRewardAnimation();
    UpdateProgress(true);
}

void AdvertisingPanel::PlayRewardAnimation() {
    const Vec2 lifted = _rewardItem->GetNode().LocalPosition() + Vec2(0, 100);
    _rewardItem->GetGameItem().MoveToLocalPosition(lifted, 0.4f, 0, {this, [this] {
                                                                         // The dialog hides only after the 0.4 s lift, and
                                                                         // the gift is moved out of the panel in the same
                                                                         // callback.
                                                                         _parentDialog->Hide(true);
                                                                         MoveRewardItemToEndPosition();
                                                                     }});
}

void AdvertisingPanel::MoveRewardItemToEndPosition() {
    using namespace frame::EnumHelper;
    GameItem& gift = _rewardItem->GetGameItem();
    // The icon must leave the panel here, or it would be destroyed with it before the flight
    // starts.
    gift.SetParent(*Root().MainScene().DialogLayer);
    if (IsBooster(_typeReward)) {
        // The hide time is passed as a value, so the flight does not need the dialog later.
        MoveRewardItemToBoosterButton(gift, ConvertToTypeBooster(_typeReward), _parentDialog->GetHideTime());
    } else {
        MoveRewardItemToMainBoard(gift, ConvertToTypeItem(_typeReward));
    }
}

}  // namespace ui
