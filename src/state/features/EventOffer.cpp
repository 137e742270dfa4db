/*
 * Runs down one offer's time and records its first showing in the profile.
 */
#include "state/features/EventOffer.h"

#include "state/User.h"
#include "state/profile/Counting.h"

namespace state {

void EventOffer::UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) {
    // An offer limited to play time ignores time spent away from the game.
    if (updateTimeOnlyPlayMode && (afterLoadGame || afterFocus)) return;
    RunDown(remainingActiveTime, deltaTime);
}

void EventOffer::OnWasTheFirstShow() {
    wasTheFirstShow = true;
    if (_user) _user->MarkDirty();
}

}  // namespace state
