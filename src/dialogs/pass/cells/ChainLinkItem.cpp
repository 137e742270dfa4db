/*
 * Ties one link's record to its row and prizes. Init takes the look from the record, and derived
 * rows add their prizes through InitPrize. From then on the look changes through Unlock, which
 * fills the bar, hides the separator and opens the prizes in turn, or through UpdateState. Taps
 * are refused while the dialog is closing or ignoring input.
 */
#include "dialogs/pass/cells/ChainLinkItem.h"

#include "dialogs/pass/BattlePasDialog.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "ui/progress/ProgressFilled.h"

namespace dialogs {

void ChainLinkItem::Describe(Fields& fields) {
    Interactable::Describe(fields);
    DescribeCanvas(fields, GetNode());
    fields("root", _root);
    fields("idLabel", _idLabel);
    fields("progressFilled", _progressFilled);
    fields("separator", _separator);
    fields("dummyToKey", _dummyToKey);
}

void ChainLinkItem::Init(state::ChainLinkData& chainLinkData, BattlePasDialog& battlePasDialog) {
    ChainLinkData = chainLinkData;
    _battlePasDialog = battlePasDialog;
    GetNode().SetName("Link" + std::to_string(chainLinkData.Id()));
    _idLabel->SetText(std::to_string(chainLinkData.Id()));

    IsLock = !chainLinkData.IsUnlock(true);
    _progressFilled->SetProgress(IsLock ? 0 : 1);
    _separator->SetShown(IsLock, false);
}

void ChainLinkItem::InitPrize(PrizeItem& item, state::TypePrize type) {
    const auto prizes = ChainLinkData->GetPrizeDataByType(type);
    // A link without a prize of this kind hides the slot and leaves it out of _prizeItems, so
    // later loops skip it. With several prizes, the first is shown.
    if (prizes.empty()) return item.GetNode().SetActive(false);

    item.Init(*prizes.front());
    Bind(item.GetButton(), {&item, [this, &item] { GivePrize(item); }});
    _prizeItems.emplace_back(item);
}

bool ChainLinkItem::GameObjectClickHandler(Node* selectedObj) {
    return Interactable::GameObjectClickHandler(selectedObj) && !_battlePasDialog->WillBeHide &&
           _battlePasDialog->IgnoreTimeLeft() <= 0;
}

void ChainLinkItem::GivePrize(PrizeItem& item) {
    // The order of the checks picks the answer: a locked link shows a bubble, a locked prize on an
    // open link leads to the buy dialog, and anything else is taken.
    if (!ChainLinkData->IsUnlock(true)) return item.CreateLockBubble();
    if (item.PrizeData->IsLock()) return _battlePasDialog->OpenBuyDialog();
    item.Take();
}

void ChainLinkItem::Unlock(Callback onComplete, float delay) {
    // Cleared at once, not after the delay, so the dialog no longer lists this row as waiting to
    // be unlocked.
    IsLock = false;
    const Callback unlockPrizes(this, [this, onComplete] { UnlockPrizes(onComplete); });
    _progressFilled->SetProgress(1, true, 0.4f, delay,
                                 {this, [this, unlockPrizes] { _separator->Hide(true, 0.2f, 0, unlockPrizes); }});
}

void ChainLinkItem::UnlockPrizes(const Callback& onComplete) {
    if (_prizeItems.empty()) return onComplete();
    // The last prize alone carries onComplete, so it is called once: with two prizes the first
    // gets an empty callback. The loop variable must stay a reference for the address comparison
    // to work.
    for (const auto& item : _prizeItems) item->Unlock(&item == &_prizeItems.back() ? onComplete : Callback());
}

void ChainLinkItem::UpdateState() {
    for (const auto& item : _prizeItems) item->UpdateState(true);
}

void ChainLinkItem::SetEnable(bool enable) {
    // The dialog calls this for its rows on every Update, so the node is touched only when the
    // value really changes.
    if (std::exchange(IsEnable, enable) != enable) _root->SetActive(enable);
}

void ChainLinkItem::SetSortingLayer(std::string_view layer) {
    CanvasOwner::SetSortingLayer(layer);
    for (const auto& item : _prizeItems) item->SetSortingLayer(layer);
}

}  // namespace dialogs
