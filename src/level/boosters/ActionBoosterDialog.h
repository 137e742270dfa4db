#pragma once

#include "level/TypeBooster.h"
#include "level/chips/ChipObjectPool.h"
#include "ui/dialog/Dialog.h"

namespace level {

class Booster;

/// Stages a booster above the darkened board, and has the board carry it out at the right moment.
/// Field: `boosterDummy`, the spot where the bomb and the shuffle act.
class ActionBoosterDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;
    using Dialog::Init;
    void Init(TypeBooster typeBooster, ChipViews chipsUsed);

private:
    void OnShownComplete() override;
    void ActionBooster();
    void ActionUndo();
    void ActionBoomerang();
    void ActionShuffle();
    void ActionBomb();
    void ActionAddSlot();
    void Explode();
    void Close() { Hide(true); }

    /// Runs `step` unless the chips have been cleared away meanwhile, as by a restart; then it closes instead.
    template <class F>
    Callback WhileInPlay(F step);
    void FlyToCenter(Callback onComplete);
    std::vector<Vec2> BuildCurveForBoomerang() const;
    void MoveChipsUsedToBomb(const Callback& onComplete);
    void ChangeUsedChipsSortingLayerToPrevious(float delay);

    Ref<Node> _boosterDummy;
    TypeBooster _typeBooster = TypeBooster::None;
    ChipViews _chipsUsed;
    /// The chips that those views showed when it opened.
    std::vector<std::shared_ptr<const ChipInfo>> _chipsData;
    Ref<Booster> _booster;
};

}  // namespace level
