#pragma once

#include "dialogs/pass/cells/PrizeItem.h"
#include "frame/Interactable.h"
#include "state/battlepas/ChainLinkData.h"
#include "ui/widgets/CanvasOwner.h"

// clang-format off
namespace engine { class Text; }
namespace ui { class ProgressFilled; }
// clang-format on

namespace dialogs {

class BattlePasDialog;

/// One row of the season pass. Fields: `canvas`, `root`, `idLabel`, `progressFilled`, `separator`, `dummyToKey`.
class ChainLinkItem : public frame::Interactable, public ui::CanvasOwner {
public:
    void Describe(Fields& fields) override;
    virtual void Init(state::ChainLinkData& chainLinkData, BattlePasDialog& battlePasDialog);

    /// Plays the opening of a link that the record has unlocked.
    void Unlock(Callback onComplete, float delay);
    /// Has its prizes follow the record, smoothly.
    void UpdateState();
    /// Switches the content; the row keeps its place in the list.
    void SetEnable(bool enable);
    Node& GetDummyToKey() const { return *_dummyToKey; }

    void SetSortingLayer(std::string_view layer) override;

    /// The look, not the record: it stays true until `Unlock` has been played.
    bool IsLock = false;
    bool IsEnable = true;
    Ref<state::ChainLinkData> ChainLinkData;

protected:
    ChainLinkItem() = default;

    bool GameObjectClickHandler(Node* selectedObj) override;
    /// Shows the link's prize of that kind in `item`, and lets a tap take it.
    void InitPrize(PrizeItem& item, state::TypePrize type);

private:
    void GivePrize(PrizeItem& item);
    void UnlockPrizes(const Callback& onComplete);

    Ref<Node> _root, _dummyToKey;
    Ref<Text> _idLabel;
    Ref<ui::ProgressFilled> _progressFilled;
    Ref<Other::Separator> _separator;
    Ref<BattlePasDialog> _battlePasDialog;
    std::vector<Ref<PrizeItem>> _prizeItems;
};

}  // namespace dialogs
