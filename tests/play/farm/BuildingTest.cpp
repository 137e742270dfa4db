/*
 * Builds up the farm as a player does, dragging an offer's icon onto its target, and checks the
 * stars, the clips of the buildings, the dialogs that follow and the offers that come next.
 * StartAt sets the place, the number of objects already built and the stars in hand. Buy then
 * takes up an offer, and SitThrough gets past the dialogs and returns their types in order.
 * Several tests break into that course halfway, with a second build, an open offer, a level start
 * or a conversation that cannot open.
 */
#include "engine/core/Screen.h"
#include "farm/ViewerLocation.h"
#include "farm/objects/BuildObject.h"
#include "mainboard/home/buttons/StarChestButton.h"
#include "play/farm/FarmFixture.h"
#include "support/AssetOverlay.h"
#include "ui/dialog/InfoDialog.h"

namespace farm {
namespace {

using namespace testing;
using FarmBuilding = FarmFixture;
using enum ui::TypeDialog;

// Takes the name of the node, such as "House", not the lower-case name that offers and Buy use.
std::string_view ClipOf(const Location& location, const char* object) {
    return location.GetNode().Find(object)->Child("Rig")->Get<Animator>()->CurrentClip();
}

bool IsSideHudIn() {
    // The side columns slide off the screen, so the position of one of their buttons tells whether
    // they are in.
    return Screen::Bounds().Contains(Home().StarChestButton->GetNode().Position());
}

TEST_F(FarmBuilding, AMissCostsNothingAndAHitRaisesTheBuilding) {
    StartAt({}, 0, 3);
    EXPECT_EQ(ClipOf(Here(), "House"), "no_build_stay");
    OpenOffer("house");
    Shot("offer_open");
    EXPECT_EQ(TextOf("Offer_house/Header"), "Mend the house");
    EXPECT_THAT(Events("analytics"), Contains("open_builder_object"));

    const Vec2 icon = PartOfOffer("house", "Icon"), target = PartOfOffer("house", "Target");
    // 130 units beside the target is a miss: the icon has to glide back and the 3 stars stay.
    Drag(icon, target + Vec2(130, 0));
    Wait(0.5f);
    EXPECT_EQ(Stars(), 3);
    EXPECT_LT(glm::distance(PartOfOffer("house", "Icon"), icon), 1);

    Drag(icon, target);
    EXPECT_EQ(Stars(), 2);
    EXPECT_THAT(SitThrough(), ElementsAre(ObjectFound, PersonsDialog));
    EXPECT_EQ(ClipOf(Here(), "House"), "build_stay");
    EXPECT_THAT(ShownOffers(), ElementsAre("dog"));
    EXPECT_FALSE(harness::FindNode("Offer_house"));
}

TEST_F(FarmBuilding, TooFewStarsOpenThePromptAndATapOutsideCloses) {
    StartAt({}, 2, 1);
    EXPECT_THAT(ShownOffers(), ElementsAre("doghouse", "well"));
    EXPECT_FLOAT_EQ(Here().GetAllBuilderObjects()[0]->GetProgress(), 0.5f);
    OpenOffer("doghouse");
    EXPECT_LE(harness::FindNode("Offer_doghouse/Panel")->WorldRect().max.x, 490.5f);
    EXPECT_FALSE(IsSideHudIn());
    Tap({0, 500});
    Wait(1.5f);
    EXPECT_TRUE(IsSideHudIn());

    // The well costs two stars, as the fall from 10 to 8 in the next test shows. With one star in
    // hand the prompt opens and the star is kept.
    Buy("well");
    EXPECT_TRUE(IsOpen(PlayToBuildFarm));
    EXPECT_EQ(Stars(), 1);
}

TEST_F(FarmBuilding, ABuildEndingUnderAnOpenOfferClosesItAndEndsItsDrag) {
    StartAt({}, 2, 10);
    Buy("well");
    OpenOffer("doghouse");
    // No Up follows yet, so the drag is still going on when the well is finished.
    Down(PartOfOffer("doghouse", "Icon"));
    Move({0, 300});
    // Makes sure that the well is still rising, so that its end falls into the drag.
    ASSERT_TRUE(Here().CheckBuildNowObjects());
    Wait(3);
    Move(PartOfOffer("doghouse", "Target") + Vec2(0, 93));  // On the target, but off the button that is back on it.
    Up();
    Wait(1);
    // 10 less 2 for the well. Letting go over the target after the offer has closed must not pay
    // for the doghouse.
    EXPECT_EQ(Stars(), 8);
    EXPECT_FALSE(Here().IsAnyBuilderOpen());
    EXPECT_TRUE(IsSideHudIn());
}

TEST_F(FarmBuilding, OfTwoOverlappingBuildsOnlyTheLaterBringsTheColumnsBack) {
    StartAt({}, 2, 10);
    Buy("well");
    Buy("doghouse");
    const auto isRising = [](const char* name) { return Here().GetNode().Find(name)->Get<BuildObject>()->BuildNow; };
    // Without this overlap the rest would prove nothing.
    ASSERT_TRUE(isRising("Well") && isRising("Doghouse"));

    ASSERT_TRUE(WaitUntil([&] { return !isRising("Well"); }));
    // Gives the columns time to come in, should the end of the first build have called them back
    // too early.
    Wait(0.6f);
    EXPECT_FALSE(IsSideHudIn());
    ASSERT_TRUE(WaitUntil([&] { return !isRising("Doghouse"); }));
    Wait(1);
    EXPECT_TRUE(IsSideHudIn());
    EXPECT_THAT(ShownOffers(), ElementsAre("coop", "hen"));
}

TEST_F(FarmBuilding, AnOffersLockRunsOutWhileItIsHidden) {
    StartAt({}, 0, 0);
    BuilderObject& offer = *Here().GetAllBuilderObjects()[0];
    offer.Hide(false, 0);
    offer.SetLockStateTime(0.2f);
    // 0.3 s is longer than the lock of 0.2 s. A countdown that ran only in a visible offer would
    // still hold the lock here.
    Wait(0.3f);
    EXPECT_FALSE(offer.NeedLockShow());
}

TEST_F(FarmBuilding, ALevelStartedDuringTheLastBuildIsLeftInPeace) {
    StartAt({}, 6, 3, {"built_1_1"});
    Buy("garden");
    Wait(1.5f);
    TapControl("Play");
    // Play was tapped in the middle of the build. The 5 s after this let it end while the level is
    // on.
    ASSERT_TRUE(Here().CheckBuildNowObjects());
    Wait(5);
    ASSERT_FALSE(TheBoard().IsEnable);
    EXPECT_FALSE(IsOpen(LocationComplete));
    EXPECT_FALSE(IsSideHudIn());

    // Only the return to the main board may bring up the dialog that was held back.
    Root().MainScene().EnableMainBoard(true, 0);
    EXPECT_THAT(SitThrough(), Contains(LocationComplete));
}

TEST_F(FarmBuilding, PlayIsRefusedWhileANewAnimalIsStillToBeWelcomed) {
    StartAt({}, 1, 1);
    Buy("dog");
    // The dog's dialogs have not been sat through yet, so the board must stay enabled.
    TheBoard().PlayGame();
    EXPECT_TRUE(TheBoard().IsEnable);
}

TEST_F(FarmBuilding, AConversationThatCannotRunCountsAsDone) {
    StartAt({}, 0, 1);
    Buy("house");
    // Conversations are remembered by a flag of their own name. Setting it now, before the dialogs
    // have run, keeps this one from opening, and the next offer must appear all the same.
    User().SetFlag("02_build_house", "shown");
    EXPECT_THAT(SitThrough(), ElementsAre(ObjectFound));
    EXPECT_THAT(ShownOffers(), ElementsAre("dog"));
}

TEST_F(FarmBuilding, AConversationThatCannotBeMadeUnderAnotherDialogCountsAsDone) {
    support::AssetOverlay assets;
    // Puts a different node in place of the dialog's prefab, so that the conversation cannot be
    // made. It is written before the start, so the game finds it from the beginning.
    assets.Write("Prefabs/Dialogs/PersonsDialog.xml", R"(<Node from="Prefabs/Dialogs/Wait"/>)");
    StartAt({}, 0, 1);
    Buy("house");
    ASSERT_TRUE(WaitForDialog(ObjectFound));
    // Opens as the found object leaves, so it is open when the conversation is asked for.
    Dialogs().AddToQueue({this, [] { Dialogs().Open<ui::InfoDialog>(Info, 0, "Header", "Message"); }});
    EXPECT_THAT(SitThrough(), ElementsAre(Info));
    EXPECT_THAT(ShownOffers(), ElementsAre("dog"));
}

TEST_F(FarmBuilding, TheOldFarmsBuildingsDoNotCompleteTheNewFarm) {
    StartAt({1, 3}, 6, 3, {"built_1_3"});
    Buy("stall");
    ASSERT_TRUE(WaitUntil([] { return IsOpen(LocationComplete); }));
    // The profile has already moved to farm 2, although the stall was built on farm 1. A check at
    // this moment must not credit the old buildings to the new place.
    ASSERT_TRUE(User().IsCurrentLocation(2, 1));
    TheBoard().CheckLocationComplete(0);
    EXPECT_FALSE(User().IsLocationWasCompleted(2, 1));
}

TEST_F(FarmBuilding, BothFarmsCanBeBuiltToTheEnd) {
    // Enough stars for both farms at the outset, so no level has to be played in between.
    StartAt({}, 0, 120);
    std::vector<TypeDialog> dialogs;
    for (const auto& [farm, location] : AllPlaces) {
        // AllPlaces has to follow the order of the game, since each finished location leads on to
        // the next entry.
        ASSERT_TRUE(User().IsCurrentLocation(farm, location));
        ASSERT_EQ(Here().LocationSettings, FarmController::GetLocationSettingsById(farm, location));
        int built = 0;
        for (const auto& object : Here().LocationSettings->GetLocationObjectSettingsSortingByGroup()) {
            // The third object of farm 1, location 2 gives 122. The picture is taken before the
            // purchase.
            Shot(testing::PrintToString(farm * 100 + location * 10 + built++));
            // A fatal failure inside Buy would otherwise leave only Buy, and the loop would go on
            // with a purchase missing.
            ASSERT_NO_FATAL_FAILURE(Buy(object->GetName()));
            std::ranges::copy(SitThrough(), std::back_inserter(dialogs));
        }
    }
    EXPECT_EQ(std::ranges::count(dialogs, LocationComplete), 5);
    EXPECT_EQ(std::ranges::count(dialogs, ObjectFound), 5);
    EXPECT_EQ(std::ranges::count(dialogs, GettingAnimal), 10);
    EXPECT_EQ(dialogs.back(), ComingSoon);
    EXPECT_TRUE(FarmController::CheckFarmCompleted(2));
}

TEST_F(FarmBuilding, TheCoinsWarningLeadsToTheStore) {
    StartAt({}, 0, 0);
    Here().CreateNotEnoughCoinsWarning(Here().GetNode());
    Wait(0.8f);
    EXPECT_THAT(Texts(), Contains("Not enough coins!"));
    Wait(2);
    EXPECT_THAT(Texts(), Not(Contains("Not enough coins!")));
    EXPECT_THAT(Drive("state"), HasSubstr(R"("screen":1)"));
}

TEST_F(FarmBuilding, TheViewerReplaysAFinishedLocation) {
    StartAt({1, 2}, 0, 0);
    TapControl("Navigation/Locations");
    Wait(1);
    TapControl("Visit");
    Step();
    const auto* viewer = Root().MainScene().GetNode().GetInChildren<ViewerLocation>(true);
    // A handle that can be tested after the viewer has closed: by then it must have turned empty.
    const auto viewed = viewer->Location;
    ASSERT_TRUE(viewed);
    // The replay raises the buildings one after another, so the house is under way while the
    // garden still waits. After the 5 s below the garden stands too.
    EXPECT_EQ(ClipOf(*viewed, "House"), "build");
    EXPECT_EQ(ClipOf(*viewed, "Garden"), "no_build_stay");

    Wait(5);
    Shot("viewer");
    EXPECT_EQ(ClipOf(*viewed, "Garden"), "build_stay");
    EXPECT_THAT(viewed->GetActiveAnimals(false, false, false), SizeIs(2));
    EXPECT_FALSE(IsDialogOpenOrQueued());

    TapControl("Close");
    Wait(0.1f);
    EXPECT_FALSE(viewed);
}

}  // namespace
}  // namespace farm
