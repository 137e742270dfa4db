// A check records its decision in the profile at once. Its dialog may wait in the queue, and only shows the outcome.

#include "farm/Farm.h"
#include "farm/FarmController.h"
#include "farm/locations/Location.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "state/User.h"
#include "state/farm/LocationSettings.h"
#include "ui/dialog/DialogsController.h"

namespace mainboard {

using frame::Root;

namespace {

constexpr int FirstLevelToAskForRating = 4;
constexpr int MaxCountRateDialogs = 5;
// Launches 10, 20 and 30 qualify, and those between them do not.
constexpr int LaunchesBetweenRateDialogs = 10;
constexpr int TextIdGiftForTheDog = 109;

// Reads what the profile has recorded, not whether everything is built. CheckLocationComplete
// compares the two to find a completion that has not been rewarded yet.
bool IsCurrentLocationRecordedAsCompleted() {
    const state::User& user = Root().User();
    return user.IsLocationWasCompleted(user.GetCurrentFarmId(), user.GetCurrentLocationId());
}

}  // namespace

// The order matters. Moving to a new location comes first, because the checks after it read the
// current location. CheckLocationComplete may move on once more, so CheckComingSoon has to follow
// it. The order is also the one in which the dialogs ask to be opened.
void MainBoard::RunReturnChecks() {
    CheckNeedTransitionToNewLocation();
    CheckNeedCutScene(0);
    CheckNeedShowPeronDialogAfterTransition(2);
    CheckStarChestComplete(Home().TimeFlyStarInChest);
    CheckLocationComplete(Home().TimeToShowTopHud);
    CheckComingSoon();
    CheckNeedShowRateDialog(1);
    CheckLastCastOffers(1);
    CheckLastCastBattlePas(1);
}

void MainBoard::CheckNeedTransitionToNewLocation() const {
    // CheckLocationComplete normally moves on at once. This covers a location that was recorded as
    // completed when no next one was available, and now has one.
    if (!IsCurrentLocationRecordedAsCompleted() || !Root().FarmController().CheckAvailableNextLocation()) return;
    // Must come before the load, which takes whichever location is current.
    Root().FarmController().IncrementLocation();
    Root().MainScene().Farm->LoadCurrentLocation(false, 0, true);
}

void MainBoard::CheckNeedCutScene(float delay) const {
    state::User& user = Root().User();
    // Location 1 at level 1 passes; reaching either location 2 or level 2 ends it.
    if (user.GetCurrentLocationId() > 1 || user.GetCurrentLevelId() >= 2) return;
    user.SetFlag("cut_scene", "cut_scene");
    // Opened directly and not through the queue, so it does not wait for other dialogs.
    OpenCutScene(delay);
}

void MainBoard::CheckNeedShowPeronDialogAfterTransition(float delay) {
    farm::Location* location = farm::CurrentLocation();
    if (!location) return;
    state::User& user = Root().User();
    const std::string content = location->LocationSettings->PersonsDialogAfterTransition();
    // Below level 2 the flag is ignored, so the conversation comes back on each return until the
    // first level is won. From level 2 on the flag limits it to one showing.
    if (content.empty() || (user.GetCurrentLevelId() >= 2 && user.IsHaveFlag(content))) return;
    user.SetFlag(content, "person_dialog");
    // The text is captured by copy, because the opening may run long after this method has
    // returned.
    OpenOrQueue(delay,
                {this, [this, content](float wait) { OpenPersonsDialogAfterTransitionLocation(content, wait); }});
}

void MainBoard::OpenPersonsDialogAfterTransitionLocation(const std::string& content, float delay) {
    // Here the delay is dropped and the end of the conversation leads straight into a level.
    // Anywhere else the conversation simply closes.
    if (Root().User().IsCurrentLocation(1, 1)) {
        // What waited behind the conversation is open by now, and belongs to the home screen.
        const auto playUnlessBusy = [this] {
            if (Root().DialogsController().GetCountDialogs() == 0) PlayGame();
        };
        OpenPersonsDialog(content, 0, {this, playUnlessBusy});
    } else {
        OpenPersonsDialog(content, delay);
    }
}

void MainBoard::CheckStarChestComplete(float delay) {
    state::User& user = Root().User();
    if (!user.StarChest().IsChestCompleted()) return;
    const state::RewardsData rewards = state::StarChest::GetRewardsData();
    user.StarChest().Refresh(true);
    user.ApplyRewards(rewards, false);
    // The dialog gets its own copy of the rewards, since the local one is gone by the time a
    // queued opening runs.
    OpenOrQueue(delay, {this, [this, rewards](float wait) { OpenStarChestDialog(rewards, wait); }});
}

void MainBoard::CheckLocationComplete(float delay) {
    farm::FarmController& farms = Root().FarmController();
    // Complete on the farm but not yet recorded. Recording it below makes the reward a single one,
    // however often the farm repeats this check.
    if (!farms.CheckCurrentLocationComplete() || IsCurrentLocationRecordedAsCompleted()) return;
    state::User& user = Root().User();
    // Has to precede IncrementLocation, which changes the ids that are recorded here.
    user.SetLocationCompleted(user.GetCurrentFarmId(), user.GetCurrentLocationId());
    const state::RewardsData rewards = state::User::GetRewardForCompletingLocation();
    user.ApplyRewards(rewards, false);
    // Asked before the increment; afterwards the answer would concern the location after the new
    // one.
    const bool movesOn = farms.CheckAvailableNextLocation();
    if (movesOn) farms.IncrementLocation();
    OpenOrQueue(delay,
                {this, [this, rewards, movesOn](float wait) { OpenLocationCompletedDialog(rewards, movesOn, wait); }});
}

void MainBoard::CheckComingSoon() {
    farm::FarmController& farms = Root().FarmController();
    state::User& user = Root().User();
    const int farmId = user.GetCurrentFarmId(), locationId = user.GetCurrentLocationId();
    // Leaves only a finished location with nothing after it, and announces that once for each farm
    // and location.
    if (!farms.CheckCurrentLocationComplete() || user.IsLocationWasComingSoon(farmId, locationId) ||
        farms.CheckAvailableNextLocation()) {
        return;
    }
    user.SetLocationComingSoon(farmId, locationId);
    OpenOrQueue(0, {this, &MainBoard::OpenComingSoonDialog});
}

void MainBoard::CheckNeedShowRateDialog(float delay) {
    const state::User& user = Root().User();
    // On launch 10 every return from level 4 on qualifies, until a rating is stored or five
    // dialogs have been opened. The count goes up in OpenRateDialog, not here.
    if (user.GetFlagInt("game_rating") <= 0 && user.GetCurrentLevelId() >= FirstLevelToAskForRating &&
        user.GetCountShowRateDialog() < MaxCountRateDialogs &&
        user.GetCountGameLaunches() % LaunchesBetweenRateDialogs == 0) {
        OpenOrQueue(delay, {this, &MainBoard::OpenRateDialog});
    }
}

void MainBoard::CheckLastCastOffers(float delay) {
    for (const Ref<state::EventOffer>& offer : Root().User().EventOffers().GetEventOffers()) {
        // An offer that is still listed although its time has run out gets a last showing.
        if (offer->RemainingActiveTime() <= 0) TryOpenOfferDialog(*offer, delay);
    }
}

void MainBoard::CheckLastCastBattlePas(float delay) {
    const state::BattlePas& pass = Root().User().BattlePas();
    // The pass is still active but its time is over, so this is the last chance to show it.
    if (pass.IsAvailable() && pass.IsActive() && pass.GetRemainingActiveTime() <= 0) TryOpenBattlePasDialog(delay);
}

void MainBoard::CheckNeedSpecialRewards(const std::string& eventName, float delay) {
    // Called after every conversation that closes, and only this one brings a gift. No flag is
    // kept here: the gift is granted each time it closes, so whoever opens the conversation
    // decides how often that is.
    if (eventName != "03_got_dog") return;
    state::RewardsData rewards;
    rewards.AddReward(state::TypeReward::UnlimitedHearts, 900.f);
    rewards.AddReward(state::TypeReward::Undo, 2);
    rewards.AddReward(state::TypeReward::Coins, 300);
    Root().User().ApplyRewards(rewards, false);
    OpenOrQueue(delay, {this, [this, rewards](float wait) {
                            OpenSpecialRewardsDialog(frame::Tr(TextIdGiftForTheDog), rewards, wait);
                        }});
}

}  // namespace mainboard
