/*
 * Rates the game twice in one dialog: four stars open the store page and keep the dialog, while
 * three close it and replace the saved rating.
 */
#include "RewardsFixture.h"

namespace {

using RateTest = RewardsFixture;
using ui::TypeDialog;

TEST_F(RateTest, FourStarsOpenTheStorePageAndThreeOnlyClose) {
    profile.countGameLaunches = 9;
    PrepareProfile(5, {"game_rating"});
    StartAtHome();
    TapWhenSettled("Star4");
    Wait(1);
    EXPECT_EQ(User().GetFlagInt("game_rating"), 4);
    EXPECT_THAT(Events("url"), testing::ElementsAre(testing::EndsWith("/store/apps/details?id=com.durnavel.orvanta")));
    ASSERT_TRUE(Find(TypeDialog::Rate));

    TapControl("Star3");
    EXPECT_TRUE(Closes(TypeDialog::Rate));
    EXPECT_EQ(User().GetFlagInt("game_rating"), 3);
    // The earlier read took the first link away, so an empty list means three stars opened none.
    EXPECT_THAT(Events("url"), testing::IsEmpty());
}

}  // namespace
