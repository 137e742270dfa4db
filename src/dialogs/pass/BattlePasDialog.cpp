/*
 * Runs the season pass screen: builds a row per link, keeps the rows in step with the season's
 * record and plays the unlocking. The record changes first and the rows catch up, since a row's
 * IsLock describes its look; the gap between the two tells which rows still have to be animated.
 * Once shown, the dialog may wait for a tutorial, then sends the key to the next link, scrolls and
 * opens the waiting rows. Longer sequences are chained through callbacks between Lock and Unlock.
 * WillBeHide keeps new sequences from starting once closing has begun.
 */
#include "dialogs/pass/BattlePasDialog.h"

#include "dialogs/pass/Season.h"
#include "dialogs/pass/cells/ChainLinkItem.h"
#include "dialogs/pass/other/GoldenTicket.h"
#include "dialogs/pass/other/ProgressBar.h"
#include "dialogs/tutorial/TutorialController.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Fields.h"
#include "frame/CommonFunctions.h"
#include "frame/Log.h"
#include "frame/extensions/Controls.h"
#include "mainboard/header/Signboard.h"
#include "state/settings/GameSettings.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/DialogsController.h"
#include "ui/widgets/Motion.h"

namespace dialogs {

REGISTER_COMPONENT(BattlePasDialog);

using frame::Root;
using ui::TypeDialog;

namespace {

constexpr int FirstCellOrder = 100, CellOrderStep = 5;
constexpr float ScrollTimePerLink = 0.7f, UnlockStep = 0.4f;
/// How far below the dialog a cell is already switched on.
constexpr float VisibleMargin = 100;

// The about and buy dialogs exclude each other, so a second tap or a tap on the other button is
// dropped while either is present.
void OpenGoldPasDialog(TypeDialog type, float delay) {
    ui::DialogsController& dialogs = Root().DialogsController();
    if (dialogs.IsHaveDialog(TypeDialog::BattlePasAbout) || dialogs.IsHaveDialog(TypeDialog::BattlePasBuy)) return;
    dialogs.OpenDialog(type, delay);
}

}  // namespace

void BattlePasDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("closeButton", _closeButton);
    fields("aboutButton", _aboutButton);
    fields("topHudObject", _topHudObject);
    fields("signboard", _signboard);
    fields("headerCanvas", _headerCanvas);
    fields("topHudCanvas", _topHudCanvas);
    fields("scrollRect", _scrollRect);
    fields("remainingActiveTimeLabel", _remainingActiveTimeLabel);
    fields("progressBar", _progressBar);
    fields("goldenTicket", _goldenTicket);
    fields("simpleChainLinkItemPrefab", _simpleChainLinkItemPrefab);
    fields("mainChainLinkItemPrefab", _mainChainLinkItemPrefab);
}

void BattlePasDialog::Init() {
    _signboard->Init();
    _progressBar->Init();
    InitTopHud();
    InitButtons();

    _signboard->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 500);
    _topHudCanvas->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 450);
    _headerCanvas->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + 400);

    // The rows must exist before the scroll, which looks its target up among them. This first
    // scroll is not smooth, so the list starts at the current link.
    CreateChainLinks();
    ScrollToChainLink(Season().GetCurrentChainLinkId(), false);
    if (Season().IsGoldPassWasPurchased() || !GoldPasOffer()) _goldenTicket->Hide(false);

    OnStarShow.Subscribe(this, [this] { ShowTopHud(); });
    Season().OnOpenBattlePasDialog();
}

void BattlePasDialog::InitTopHud() {
    // Half of both heights, measured from the centres, places the bar just past the upper edge: a
    // dialog 1000 high and a bar 200 high give 600. The safe area shift is added so that the bar
    // stays out of sight on screens that use it.
    const float above = (_root->Size().y + _topHudObject->Size().y) / 2 + state::GameSettings::MaxShiftSafeArea;
    _topHudGameObjectInfo = frame::GameObjectInfo(*_topHudObject);
    _topHudGameObjectInfo.SetLocalHidePosition({_topHudObject->LocalPosition().x, above});
    _topHudGameObjectInfo.ReturnToHideAnchoredPosition(false);
    _signboard->HideRopes(false);
}

void BattlePasDialog::InitButtons() {
    CloseOn(_closeButton->GetButton());
    Bind(_aboutButton->GetButton(), {this, [this] { OpenAboutDialog(0); }});
    _closeButton->HideScale(false);
    _aboutButton->HideScale(false);

    ui::BuyCombinationsButton& buy = _goldenTicket->GetBuyCombinationsButton();
    if (auto* offer = GoldPasOffer()) buy.Init(*offer);
    // A tap on the ticket does not buy at once. It leads to the buy dialog, where the purchase is
    // made.
    buy.BindTo(*this, {this, &BattlePasDialog::OpenBuyDialog});
}

void BattlePasDialog::CreateChainLinks() {
    for (const auto& link : Season().GetChain()) {
        if (link->TypeChainLink() == state::TypeChainLink::None) {
            frame::Log::Assert(this, "a link of no kind");
            continue;
        }
        const bool isMain = link->TypeChainLink() == state::TypeChainLink::Main;
        const Prefab& prefab = isMain ? _mainChainLinkItemPrefab : _simpleChainLinkItemPrefab;
        auto* item = prefab.Instantiate<ChainLinkItem>(_scrollRect->Content());
        if (!item) continue;
        item->Init(*link, *this);
        // The order comes from the number of rows made so far, not from the link's id, so skipped
        // links leave no gap: the first row gets 100, the fourth 115.
        item->SetSortingLayerAndOrder(GetSortingLayer(),
                                      FirstCellOrder + CellOrderStep * static_cast<int>(_chainItems.size()));
        _chainItems.emplace_back(item);
    }
}

void BattlePasDialog::ShowTopHud(Callback onComplete) {
    // The buttons grow after the bar has arrived. The close button starts 0.1 s later than the
    // other, so it carries onComplete.
    const Callback showButtons(this, [this, onComplete] {
        _aboutButton->ShowScale(true);
        _closeButton->ShowScale(true, 0.1f, onComplete);
    });
    _signboard->ShowRopes(true);
    _signboard->PlaySwayingAnimation();
    _topHudGameObjectInfo.MoveToInitAnchoredPosition(0.5f, 0.2f, Ease::OutBack, showButtons);
}

void BattlePasDialog::HideTopHud(Callback onComplete) {
    // The reverse of ShowTopHud: the buttons shrink first, and the bar slides out when the about
    // button is done.
    const Callback slideOut(this, [this, onComplete] {
        _topHudGameObjectInfo.MoveToHideAnchoredPosition(0.3f, 0, Ease::OutBack, onComplete);
    });
    _closeButton->HideScale(true);
    _aboutButton->HideScale(true, 0, slideOut);
}

void BattlePasDialog::Update() {
    Dialog::Update();
    frame::ShowTime(*_remainingActiveTimeLabel, Season().GetRemainingActiveTime(), false);
    UpdateVisibleChainLinks();
}

// Switches off the content of rows outside the dialog's rectangle. With a window from 0 to 1000, a
// row whose top is at -80 is on thanks to the margin, and one at -120 is off. There is no margin
// above: a row whose bottom is at 1001 is off.
void BattlePasDialog::UpdateVisibleChainLinks() {
    const Rect window = GetNode().WorldRect();
    for (const auto& item : _chainItems) {
        const Rect cell = item->GetNode().WorldRect();
        item->SetEnable(cell.max.y + VisibleMargin >= window.min.y && cell.min.y <= window.max.y);
    }
}

bool BattlePasDialog::GameObjectClickHandler(Node* selectedObj) {
    // Only a dialog above it holds it back: one beneath could never be closed first.
    return Dialog::GameObjectClickHandler(selectedObj) && Root().DialogsController().Dialogs().back() == this;
}

void BattlePasDialog::OnShownComplete() {
    _goldenTicket->PlayFocusToGoldPas();
    if (!Season().CheckNeedTutorialForTakeFirstPrize()) return UnlockChainLinkIfNeed();

    // A drag or an unlock would scroll away the prize that the tutorial waits on.
    const Callback holdList(this, [this] { _scrollRect->SetEnabled(false); });
    const Callback goOn(this, [this] {
        _scrollRect->SetEnabled(true);
        UnlockChainLinkIfNeed();
    });
    Root().TutorialController().OpenTutorial("take_first_battle_pas", 0, holdList, {}, goOn);
}

void BattlePasDialog::UnlockChainLinkIfNeed() {
    if (WillBeHide) return;
    // Looked up before UnlockAvailableChainLink changes the record, so the key flies to the link
    // that was next until then.
    const ChainLinkItem* target = GetChainLinkItem(Season().GetNextChainLinkId());
    if (!target || !Season().CheckNeedUnlockNextChainLink()) return Unlock();

    Lock();
    // The record is updated before any animation. If the dialog goes away halfway, the links are
    // unlocked all the same and a later Init shows them open.
    Season().UnlockAvailableChainLink();
    _progressBar->ClearProgress();
    _progressBar->UpdateProgress(1, 0);

    const Callback openLinks(this, [this] {
        // Counted before the rows are opened, because ChainLinkItem::Unlock clears the IsLock that
        // the count relies on. Three waiting links give a scroll of 2.1 s.
        const auto count = static_cast<float>(GetChainLinkItemAvailableForUnlock().size());
        ScrollToChainLink(Season().GetCurrentChainLinkId(), true, ScrollTimePerLink * count);
        UnlockAvailableChainLink({this, &BattlePasDialog::Unlock});
    });
    _progressBar->StartMoveKeyToChainLink(target->GetDummyToKey(), 0.5f, 0, openLinks);
}

void BattlePasDialog::UnlockAvailableChainLink(Callback onComplete) {
    const auto unlock = [](auto& item, float delay, Callback done) { item->Unlock(done, delay); };
    // Works on a copied list of rows, so clearing IsLock along the way does not change which rows
    // take part.
    ui::Stagger(GetChainLinkItemAvailableForUnlock(), 0, UnlockStep, unlock, onComplete);
}

void BattlePasDialog::UpdateStateChainLinks() {
    for (const auto& item : _chainItems) item->UpdateState();
}

// Searches by id because a position in _chainItems need not match it: links of no kind, or whose
// prefab gave no row, are left out.
ChainLinkItem* BattlePasDialog::GetChainLinkItem(int chainLinkId) const {
    for (const auto& item : _chainItems) {
        if (item->ChainLinkData->Id() == chainLinkId) return item.Get();
    }
    frame::Log::Assert(this, "no cell for that link");
    return nullptr;
}

ChainLinkItem* BattlePasDialog::GetChainLinkItemByPrizeData(const state::PrizeData& prizeData) const {
    return GetChainLinkItem(prizeData.ParentChainLinkData().Id());
}

std::vector<Ref<ChainLinkItem>> BattlePasDialog::GetChainLinkItemAvailableForUnlock() const {
    std::vector<Ref<ChainLinkItem>> items;
    std::ranges::copy_if(_chainItems, std::back_inserter(items),
                         [](const auto& item) { return item->IsLock && item->ChainLinkData->IsUnlock(true); });
    return items;
}

void BattlePasDialog::ScrollToChainLink(int chainLinkId, bool smoothly, float time, float delay, Callback onComplete) {
    const ChainLinkItem* item = GetChainLinkItem(chainLinkId);
    if (!item) return;

    // Dragging is given back before onComplete runs, so a callback that starts another scroll can
    // take it away again.
    const Callback onArrive(this, [this, onComplete] {
        _scrollRect->SetEnabled(true);
        onComplete();
    });
    // Leftover momentum and new drags would both pull against the tween, so they are stopped
    // before it starts.
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(false);
    _scrollLtd.Play(
        frame::ScrollToItem(*_scrollRect, item->GetNode(), time).Delay(delay).Eased(Ease::OutQuad).Then(onArrive),
        smoothly);
}

void BattlePasDialog::OpenAboutDialog(float delay) {
    OpenGoldPasDialog(TypeDialog::BattlePasAbout, delay);
}

void BattlePasDialog::OpenBuyDialog() {
    if (!Season().IsGoldPassWasPurchased()) OpenGoldPasDialog(TypeDialog::BattlePasBuy, 0);
}

void BattlePasDialog::OnUpdate() {
    // InitButtons gives the button an offer under the same condition; without one there is nothing
    // to refresh.
    if (GoldPasOffer()) _goldenTicket->GetBuyCombinationsButton().OmUpdate();
}

// Goes back to the first link so that the player sees the prizes change, then refreshes the rows
// after another 0.3 s. Input is released at the very end of that chain, so link 1 must have a row:
// without one the scroll calls nothing back.
void BattlePasDialog::OnBuyGoldPas() {
    if (WillBeHide) return;
    const Callback refresh(this, [this] {
        UpdateStateChainLinks();
        Unlock();
    });
    _goldenTicket->Hide(true);
    Lock();
    ScrollToChainLink(1, true, 0.4f, 0, {this, [this, refresh] { DelayedCall(this, 0.3f, refresh); }});
}

bool BattlePasDialog::Hide(bool needRemove) {
    // A repeated call reports success without starting a second closing.
    if (std::exchange(WillBeHide, true)) return true;

    const auto leftOver = Season().GetAvailablePrizeData();
    // While the season runs, unclaimed prizes can wait for another visit. After its end they are
    // taken now, and the dialog stays half a second longer to show it.
    if (Season().GetRemainingActiveTime() > 0 || leftOver.empty()) {
        Leave(needRemove);
        return true;
    }

    Lock();
    Season().ConsumePrize(leftOver);
    // Must follow ConsumePrize, since the rows read their state from the record.
    UpdateStateChainLinks();
    DelayedCall(this, 0.5f, [this, needRemove] {
        Unlock();
        Leave(needRemove);
    });
    return true;
}

void BattlePasDialog::Leave(bool needRemove) {
    Season().UpdateBattlePasButton();
    Season().CheckNeedRemove();
    HideTopHud();
    DelayedCall(this, 0.2f, FinishHiding(needRemove));
}

}  // namespace dialogs
