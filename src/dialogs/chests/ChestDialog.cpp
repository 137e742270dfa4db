/*
 * Carries a chest dialog from its hidden setup to its closing. InitRewards has to come first, as
 * it stores the rewards and builds their items unseen; once the dialog is shown, the subclass's
 * Reveal leads to ShowReward, which spreads the items along the curve and then brings in the
 * buttons. An ad can turn the locked rewards into granted ones in between. Hide sends the unlocked
 * items to their counters while the chest closes, and folds the dialog away after that.
 */
#include "dialogs/chests/ChestDialog.h"

#include "dialogs/rewards/RewardItems.h"
#include "engine/scene/Fields.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/utilities/ObjectsOnCurve.h"
#include "services/ads/AdvertisingManager.h"
#include "state/User.h"
#include "ui/buttons/AdvertisingButton.h"
#include "ui/dialog/SubDialog.h"
#include "ui/effects/TextAnimated.h"
#include "ui/items/LockRewardItem.h"

namespace dialogs {

using frame::Root;

namespace {

constexpr float RevealTime = 0.6f;
constexpr float FlightTime = 1;

void MoveOnCurve(ui::GameItem& item, Vec2 to, float time, float delay, Callback onComplete) {
    // The sign mirrors the arc: an item at x = 50 bends by 90 on its way to x = 200 and by -90 on
    // its way to x = -100.
    const float bend = to.x > item.GetNode().LocalPosition().x ? 90 : -90;
    item.MoveCurveToLocalPosition(to, time, delay, onComplete, bend);
}

void FlyToCounter(const ui::RewardItem& reward) {
    ui::GameItem& item = reward.GetGameItem();
    // The callback is handed to the flight as its completion, so it runs when the item reaches the
    // local origin of its parent.
    const Callback land = SetOffToCounter(item, reward.GetTypeItem());
    item.SetScale(0.5f, FlightTime);
    MoveOnCurve(item, Vec2(0), FlightTime, 0, land);
}

}  // namespace

void ChestDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("dialog", _dialog);
    fields("header", _header);
    fields("startRewardPosition", _startRewardPosition);
    fields("objectsOnCurve", _objectsOnCurve);
    fields("takeButton", _takeButton);
    // May be absent. InitButton and ShowButtons check for it; the advertising methods are reached
    // only through its click and so use it unchecked.
    fields.Optional("unlockBoosterButton", _unlockBoosterButton);
}

void ChestDialog::InitRewards(const state::RewardsData& rewardsData, std::string adPlacement) {
    _rewardsData = rewardsData;
    _adPlacement = std::move(adPlacement);
    InitHeader();
    InitButton();
    CreateRewardItems();
}

void ChestDialog::InitHeader() {
    _header->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 10);
    _header->Hide();
}

void ChestDialog::InitButton() {
    const auto prepare = [this](ui::AnimatedButton& button, Callback onClick) {
        Bind(button.GetButton(), onClick);
        // In front of the chest's rays.
        button.SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 12);
        button.HideScale(false);
    };
    prepare(*_takeButton, {this, [this] { Hide(true); }});
    if (!_unlockBoosterButton) return;
    prepare(_unlockBoosterButton->GetAnimatedButton(), {this, &ChestDialog::ShowAdvertising});
    _unlockBoosterButton->GetAdvertisingStateVisualizer().UpdateState();
}

void ChestDialog::CreateRewardItems() {
    if (_rewardsData.Rewards.empty()) return frame::Log::Assert(this, "no rewards");
    for (const state::RewardData& reward : _rewardsData.Rewards) {
        const Prefab prefab = ItemPrefab("Prefabs/Dialogs/StarChest/Items", reward);
        auto* item = prefab.Instantiate<ui::LockRewardItem>(*_startRewardPosition);
        if (!item) return frame::Log::Assert(this, prefab.Path());
        item->Init();
        reward.Lock ? item->Lock(false) : item->Unlock(false);
        item->GetRewardItem().SetCountLabel(AmountLabel(reward, "x"));
        ui::GameItem& icon = item->GetRewardItem().GetGameItem();
        icon.SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 15);
        // Zero scale keeps the icon out of sight until ShowReward grows it.
        icon.SetScale(0.f);
        _rewardItems.emplace_back(item);
    }
}

void ChestDialog::OnShownComplete() {
    _header->PlayWaveAnimation(0.3f, 0);
    Reveal();
}

void ChestDialog::ShowReward(float delay, Callback onComplete) {
    const int count = static_cast<int>(_rewardItems.size());
    int place = 0;
    // Each call takes the next place, so three items get positions 0, 1 and 2 of 3. The lambda
    // refers to locals of ShowReward and is valid only until that returns; the wait is therefore
    // passed on to the animations and does not postpone the call itself.
    const auto rise = [&](const Ref<ui::LockRewardItem>& item, float wait, const Callback& done) {
        ui::GameItem& icon = item->GetRewardItem().GetGameItem();
        icon.SetParent(_objectsOnCurve->GetNode());
        icon.SetScale(1.f, RevealTime, wait);
        MoveOnCurve(icon, _objectsOnCurve->GetLocalPosition(count, place++), RevealTime, wait, done);
    };
    const auto onShown = [=, this] {
        onComplete();
        ShowButtons();
    };
    ui::Stagger(_rewardItems, delay, 0, rise, {this, onShown});
}

void ChestDialog::ShowButtons() {
    if (_unlockBoosterButton) _unlockBoosterButton->GetAnimatedButton().ShowScale(true);
    _takeButton->ShowScale(true, 0.1f);
}

void ChestDialog::ShowAdvertising() {
    services::AdvertisingManager& ads = Root().AdvertisingManager();
    if (!ads.IsRewardedAdReady()) return;
    // Frozen before the ad is requested, so that a second click cannot ask for another one
    // meanwhile.
    FreezeUnlockButton(true);
    // Bound to Root and carrying the locked rewards with it, the grant reaches the player even if
    // the dialog has gone by the time the ad is done. Only the visual part depends on the dialog,
    // hence the check of `self`.
    const auto grant = [self = Ref(this), locked = _rewardsData.GetLockRewards()] {
        for (const state::RewardData& reward : locked) Root().User().ApplyReward(reward, true);
        if (self) self->OnCompleteAdvertising();
    };
    ads.ShowRewardedAd({&Root(), grant}, _adPlacement, {this, &ChestDialog::OnCloseAdvertising});
}

void ChestDialog::OnCompleteAdvertising() {
    _unlockBoosterButton->GetAnimatedButton().HideScale(true);
    for (state::RewardData& reward : _rewardsData.Rewards) reward.Unlock();
    // StartFlyReward goes by the IsLock of each item, so the items have to be unlocked here as
    // well as the reward data.
    for (const auto& item : _rewardItems) {
        if (item && item->IsLock) item->Unlock(true);
    }
}

void ChestDialog::OnCloseAdvertising(bool needReward) {
    // After a granted reward the button stays frozen, because OnCompleteAdvertising hides it for
    // good.
    if (!needReward) FreezeUnlockButton(false);
}

void ChestDialog::FreezeUnlockButton(bool frozen) {
    _unlockBoosterButton->GetAdvertisingStateVisualizer().LockUpdateState = frozen;
    _unlockBoosterButton->GetButton().SetInteractable(!frozen);
}

bool ChestDialog::Hide(bool needRemove) {
    // The first call sets the flag and goes on; later ones find it set and are refused, so the
    // items are not sent off twice.
    if (std::exchange(WillBeHide, true)) return false;
    StartFlyReward();
    // Obtained now but run last: the chest closes, OnChestClosed follows, then the sub-dialog
    // hides and calls `leave` when it is done.
    const Callback leave = FinishHiding(needRemove);
    const auto collapse = [=, this] {
        OnChestClosed();
        _dialog->HideDialog(true, 0, leave);
    };
    CloseChest({this, collapse});
    return true;
}

void ChestDialog::StartFlyReward() {
    for (const auto& item : _rewardItems) {
        if (!item->IsLock) FlyToCounter(item->GetRewardItem());
    }
}

}  // namespace dialogs
