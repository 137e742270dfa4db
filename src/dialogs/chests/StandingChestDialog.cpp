/*
 * Plays the opening and closing of the chest through its animator. Clicks get through only when
 * both the opening and the spread of the rewards are over; the two overlap, so each sets a flag of
 * its own.
 */
#include "dialogs/chests/StandingChestDialog.h"

#include "engine/scene/Fields.h"
#include "frame/extensions/Animation.h"

namespace dialogs {

void StandingChestDialog::Describe(Fields& fields) {
    ChestDialog::Describe(fields);
    fields("chestAnimator", _chestAnimator);
}

bool StandingChestDialog::GameObjectClickHandler(Node* selectedObj) {
    return ChestDialog::GameObjectClickHandler(selectedObj) && _chestWasOpen && _rewardsWasShown;
}

void StandingChestDialog::Reveal() {
    OpenChest({this, [this] { _chestWasOpen = true; }});
    const Callback onShown{this, [this] { _rewardsWasShown = true; }};
    // Counted from the start of the opening, the items leave at 0.5 + 0.2 = 0.7, whether or not
    // the animation has ended.
    DelayedCall(this, 0.5f, [=, this] { ShowReward(0.2f, onShown); });
}

void StandingChestDialog::OpenChest(Callback onComplete) {
    frame::TriggerAndWait(*_chestAnimator, "open", onComplete);
}

void StandingChestDialog::CloseChest(Callback onComplete) {
    frame::TriggerAndWait(*_chestAnimator, "close", onComplete);
}

}  // namespace dialogs
