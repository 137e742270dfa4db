#pragma once

#include "dialogs/chests/ChestDialog.h"

namespace dialogs {

/// A chest that is there from the start and opens where it stands. Field: `chestAnimator`, with "open" and "close".
class StandingChestDialog : public ChestDialog {
public:
    void Describe(Fields& fields) override;

private:
    bool GameObjectClickHandler(Node* selectedObj) override;
    void Reveal() override;
    void OpenChest(Callback onComplete);
    void CloseChest(Callback onComplete) override;

    Ref<Animator> _chestAnimator;
    bool _chestWasOpen = false;
    bool _rewardsWasShown = false;
};

}  // namespace dialogs
