/*
 * Waits for reward controls to become tappable and for dialogs to go, and adds up the boosters in
 * the live profile for the tests built on it.
 */
#pragma once

#include "play/mainboard/HomeFixture.h"
#include "support/Services.h"

class RewardsFixture : public support::HomeFixture {
protected:
    static int CountBoosters() {
        int count = 0;
        for (const level::TypeBooster type : state::RewardBoosters) count += User().GetCountBooster(type);
        return count;
    }

    /// Waits for the control to pop in, and for its dialog to listen.
    void TapWhenSettled(std::string_view control) {
        // On failure the ASSERT leaves this helper alone; the calling test runs on.
        ASSERT_TRUE(WaitUntil([&] { return CanTap(control); }, 15)) << control << " never came";
        Wait(1.2f);
        TapControl(control);
        Wait(0.1f);
    }

    bool Closes(ui::TypeDialog type) {
        return WaitUntil([=] { return !Find(type); }, 3);
    }
};
