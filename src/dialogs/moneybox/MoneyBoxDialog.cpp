/*
 * Shows what the money box has gathered and pays it out. The safe serves two chains: when progress
 * is collected it opens, takes in coins and shuts; when a reward is taken it opens, lets an item
 * out and shuts as that item flies to the coin counter. Whether there is anything to take is asked
 * of the user's box each time, not remembered here. The one state kept is _counterIsBehind, which
 * spans the gap between taking the coins and the item setting off.
 */
#include "dialogs/moneybox/MoneyBoxDialog.h"

#include "dialogs/moneybox/Progress.h"
#include "dialogs/moneybox/Safe.h"
#include "dialogs/rewards/RewardItems.h"
#include "dialogs/tutorial/TutorialController.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "state/User.h"
#include "ui/effects/GrayscaleObjects.h"

namespace dialogs {

REGISTER_COMPONENT(MoneyBoxDialog);

using frame::Root;

namespace {

state::MoneyBox& Box() {
    return Root().User().MoneyBox();
}

void FlyToCoinCounter(ui::GameItem& item) {
    const Callback land = SetOffToCounter(item, ui::TypeItem::Coin);
    item.SetScale(1.f, 0.6f, 0.2f);
    item.MoveCurveToLocalPosition(Vec2(0), 0.6f, 0.2f, land);
}

}  // namespace

void MoneyBoxDialog::Describe(Fields& fields) {
    PanelDialog::Describe(fields);
    fields("enableBannerToggle", _enableBannerToggle);
    fields("safe", _safe);
    fields("progress", _progress);
    fields("takeButton", _takeButton);
    fields("takeButtonLooks", _takeButtonLooks);
}

void MoneyBoxDialog::Init() {
    const std::string layer = GetSortingLayer();
    const int order = GetSortingOrder();

    Bind(_takeButton->GetButton(), {this, &MoneyBoxDialog::TakeReward});
    _takeButton->SetSortingLayerAndOrder(layer, order + 5);
    _takeButtonLooks->InitComponents();
    UpdateStateTakeButton();

    _enableBannerToggle->Init(Box().GetEnableBanner());
    _enableBannerToggle->OnChange = {this, &MoneyBoxDialog::ChangeEnableBanner};
    _enableBannerToggle->GetAnimatedButton().SetSortingLayerAndOrder(layer, order + 5);

    _safe->Init();
    _safe->SetSortingLayerAndOrder(layer, order + 1);
    _progress->Init();
    _progress->SetSortingLayerAndOrder(layer, order + 1);
    _progress->UpdateProgress();

    Box().OnIncrementCollectedProgress.Subscribe(this, [this](bool) { OnCollectedRewards(); });
}

void MoneyBoxDialog::OnPanelOpened() {
    if (Box().CheckNeedTutorialAbout()) Root().TutorialController().OpenTutorial("about_money_box", 0);
}

void MoneyBoxDialog::OnPanelClosing() {
    // If the panel closes before the item has set off, no flight is under way to bring the counter
    // up to date, so it is done here.
    if (_counterIsBehind) RefreshCounter(ui::TypeItem::Coin);
}

void MoneyBoxDialog::Update() {
    PanelDialog::Update();
    if (Box().GetEnableBanner()) _progress->UpdateProgress();
}

bool MoneyBoxDialog::GameObjectClickHandler(Node* selectedObj) {
    return PanelDialog::GameObjectClickHandler(selectedObj) && _dialog->IsCompleted();
}

void MoneyBoxDialog::ChangeEnableBanner(bool value) {
    Box().SetEnableBanner(value);
    if (!value) return _progress->DisableBlink();
    _progress->EnableBlink();
    _safe->PlayBlinkAnimation();
}

void MoneyBoxDialog::UpdateStateTakeButton() {
    // Gray changes only the look. The button still takes clicks, and TakeReward turns them away
    // while nothing is available.
    Box().IsRewardsAvailable() ? _takeButtonLooks->MakeColor() : _takeButtonLooks->MakeGray();
}

void MoneyBoxDialog::OnCollectedRewards() {
    _safe->OpenSafe();
    _progress->MoveCoins(_safe->DummyToCoins(), 0.2f, {this, &MoneyBoxDialog::ShutSafe});
    UpdateStateTakeButton();
}

void MoneyBoxDialog::TakeReward() {
    if (!Box().IsRewardsAvailable()) return;
    _counterIsBehind = true;
    // TakeRewards runs while the lambda is being built, before the safe starts to open. The box
    // has thus paid out already, even if the panel closes during the opening.
    _safe->OpenSafe({this, [this, reward = Box().TakeRewards()] { BringOut(reward); }});
}

void MoneyBoxDialog::BringOut(const state::RewardData& reward) {
    const Ref item =
        ItemPrefab("Prefabs/Dialogs/MoneyBox/Items", reward).Instantiate<ui::GameItem>(_safe->DummyToCoins());
    // The flag is cleared only after the item has been sent off, because from then on its landing
    // looks after the counter and OnPanelClosing no longer has to.
    const auto setOff = [this, item] {
        ShutSafe();
        UpdateStateTakeButton();
        FlyToCoinCounter(*item);
        _counterIsBehind = false;
    };
    item->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 15);
    item->SetScale(0.f);
    // Grows the item from nothing over 0.2 and only then sets it off, so the safe stays open until
    // the item is out.
    item->SetScale(1.f, 0.2f, 0, {this, setOff});
}

void MoneyBoxDialog::ShutSafe() {
    _safe->UpdateCount(true);
    _safe->CloseSafe(true);
}

}  // namespace dialogs
