#pragma once

#include "dialogs/chests/ChestDialog.h"

namespace mainboard {
class StarChest;
}

namespace dialogs {

/// The full star chest, which flies in from its button on the home screen. Field: `starChest`.
class StarChestDialog final : public ChestDialog {
public:
    void Describe(Fields& fields) override;

    using Dialog::Init;
    void Init(const state::RewardsData& rewardsData);

private:
    void Reveal() override;
    void CloseChest(Callback onComplete) override;

    void InitChest();
    void ShowChest(Callback onComplete);
    void MoveChestToInitPosition(Callback onComplete);

    Ref<mainboard::StarChest> _starChest;
    Vec2 _initPositionChest{};
};

}  // namespace dialogs
