/*
 * Checks how farm objects are bought, unlocked and forgotten. What was added is kept as flags in
 * the player's profile, and the farm settings answer their questions from those flags, so the
 * tests change the one and ask the other.
 */
#include "frame/MainController.h"
#include "state/TestFarms.h"
#include "state/User.h"
#include "support/GameTest.h"

namespace state {
namespace {

class FarmRecords : public support::GameTest {
protected:
    void SetUp() override { Start(); }

    // Members are initialised in this order, so the test farms exist before farm 1 is loaded, and
    // the farm before its location and the barn. All of this happens before SetUp starts the game.
    TestFarms farms;
    FarmSettings& farm = *FarmSettings::Load(1);
    LocationSettings& yard = *farm.GetLocationSettingsById(2);
    BuildObjectSettings& barn = *yard.GetBuildObjectSettings("BARN");
};

// The barn costs 30 stars: 29 are refused, and 30 are spent down to 0. It was looked up as "BARN"
// but is announced and flagged as "barn". The flag carries the farm and location, so farm 2 does
// not count it.
TEST_F(FarmRecords, BuildingCostsStarsAndIsRemembered) {
    Object listener;
    std::string added;
    User().OnAddLocationObject.Subscribe(&listener, [&](const std::string& name) { added += name; });
    User().SetCountStar(29, false);
    EXPECT_FALSE(User().BuildObject(barn));
    User().SetCountStar(30, false);
    EXPECT_TRUE(User().BuildObject(barn));

    EXPECT_EQ(added, "barn");
    EXPECT_EQ(User().GetCountStar(), 0);
    EXPECT_TRUE(User().IsHaveFlag("farm_1_location_2_barn"));
    EXPECT_FLOAT_EQ(yard.GetProgress(), 0.2f);
    EXPECT_FALSE(yard.CheckAllObjectsHaveBeenAdded());
    EXPECT_FALSE(FarmSettings::Load(2)->CheckIfObjectHasBeenAddedInLocation(barn));
}

TEST_F(FarmRecords, OnlyTheGroupJustBeforeHoldsAnObjectBack) {
    const auto hen = yard.GetAnimalSettings("hen"), cow = yard.GetAnimalSettings("cow");
    EXPECT_TRUE(yard.IsObjectAvailableToAdd(barn));
    EXPECT_FALSE(yard.IsObjectAvailableToAdd(*yard.GetBuildObjectSettings("statue")));
    // The cow alone does not free the hen, but the well does, although the barn was never added.
    User().WasAddLocationObject(1, 2, "cow");
    EXPECT_FALSE(yard.IsObjectAvailableToAdd(*hen));
    User().WasAddLocationObject(1, 2, "well");
    EXPECT_TRUE(yard.IsObjectAvailableToAdd(*hen));
    EXPECT_FALSE(yard.IsObjectAvailableToAdd(*cow));
}

// Four of the five flags belong to farm 1 and go with the three resets. The one left is the hut of
// farm 2, which therefore still counts as complete. Older flags are cleared first because the
// total is checked.
TEST_F(FarmRecords, ResetsForgetOneFarmOnly) {
    User().ClearAllFlag();
    for (const char* flag :
         {"farm_1_location_1_hut", "farm_1_location_2_completed", "arrival", "barn_built", "farm_2_location_1_hut"}) {
        User().SetFlag(flag, "");
    }
    farm.RemoveAddedObjects();
    farm.ClearPersonsDialogs();
    farm.ClearLocationCompleteFlag();
    EXPECT_EQ(User().Data().flags.size(), 1u);
    EXPECT_TRUE(FarmSettings::Load(2)->GetLocationSettingsById(1)->CheckAllObjectsHaveBeenAdded());
}

}  // namespace
}  // namespace state
