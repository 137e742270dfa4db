/*
 * Watches the farm's animals in the running game: how a new one arrives, how they gather at a new
 * building, and how a tap or a dialog breaks into a walk. The tests wait for MovementState and the
 * current animation clip to change, rather than calling the movement code. A long run, repeated
 * for each place in AllPlaces, samples the position, drawing order, scale and last movement of the
 * animals four times a second.
 */
#include <ctime>
#include <map>

#include "engine/physics/Physics.h"
#include "farm/navigation/NavigationMap.h"
#include "farm/objects/BuildObject.h"
#include "farm/objects/ObjectSorter.h"
#include "play/farm/FarmFixture.h"
#include "ui/dialog/Dialog.h"

namespace farm {
namespace {

using namespace testing;

class FarmAnimals : public FarmFixture {
protected:
    // Looks the dog up afresh on each call, so it stays right after a restart or a new location.
    // The location must have a dog, as the result is dereferenced at once.
    static Animal& Dog() { return *Here().GetAnimalByName("dog"); }
    static std::string ClipOf(const Animal& animal) {
        return std::string(animal.GetNode().GetInChildren<Animator>()->CurrentClip());
    }
    void TapTheDogWhileItWalks() {
        // More than 100 units must be left, so that the walk does not end by itself before the tap
        // has taken effect.
        ASSERT_TRUE(WaitUntil([] {
            return Dog().MovementState == MovementState::Move &&
                   glm::distance(Dog().Position(), Dog().MovementRoute.GetEndPosition()) > 100;
        }));
        Tap(Dog().GetNode().Position() + Vec2(0, 40));
        Wait(0.2f);
        ASSERT_EQ(Dog().MovementState, MovementState::Pause);
    }
};

TEST_F(FarmAnimals, ANewOneIsPresentedDropsInAndIsThereAfterARestart) {
    StartAt({}, 1, 1);
    EXPECT_FALSE(Dog().GetNode().IsActive());
    Buy("dog");
    EXPECT_THAT(SitThrough(),
                ElementsAre(TypeDialog::GettingAnimal, TypeDialog::PersonsDialog, TypeDialog::SpecialRewards));
    EXPECT_EQ(Dog().GetNode().Parent(), &Here().AnimalContainer());
    EXPECT_EQ(Dog().GetNode().Layer(), "Location");
    EXPECT_TRUE(WaitUntil([] { return Dog().MovementState == MovementState::Move; }));

    Restart();
    EXPECT_TRUE(Dog().GetNode().IsActive());
    // The hen was not bought, so the restart must leave it hidden.
    EXPECT_FALSE(Here().GetAnimalByName("hen")->GetNode().IsActive());
}

TEST_F(FarmAnimals, TheyComeToLookAtANewBuilding) {
    StartAt({}, 2, 2);
    Buy("well");
    ASSERT_TRUE(WaitUntil([] { return ClipOf(Dog()) == "look_building"; }));
    Wait(0.4f);
    EXPECT_LT(glm::distance(Dog().Position(), harness::FindNode("Well")->Position()), 280);
    EXPECT_EQ(Dog().GetNode().LocalRotationY(), 180);
}

TEST_F(FarmAnimals, ATapInterruptsAWalkForATrick) {
    StartAt({}, 2, 0);
    TapTheDogWhileItWalks();
    // Noted during the trick, so the wait below proves that the dog takes up the same walk again
    // and does not just choose a new one.
    const Vec2 goal = Dog().MovementRoute.GetEndPosition();
    EXPECT_THAT(ClipOf(Dog()), StartsWith("fun_"));
    EXPECT_TRUE(WaitUntil([&] { return Dog().Position() == goal; }));
}

TEST_F(FarmAnimals, ADialogDuringATrickFreesTheMovingSlot) {
    StartAt({}, 2, 0);
    TapTheDogWhileItWalks();
    TheBoard().OpenPlayToBuildFarm();
    Wait(1);
    EXPECT_EQ(Dog().MovementState, MovementState::Stop);
    // The wait is meant to run out: as long as the dialog is open, the dog must stay stopped.
    EXPECT_FALSE(WaitUntil([] { return Dog().MovementState != MovementState::Stop; }, 10));
    SitThrough();
    // A trick that kept its moving slot when the dialog cut it short would leave the dog standing
    // here.
    EXPECT_TRUE(WaitUntil([] { return Dog().MovementState == MovementState::Move; }));
}

class FullLocation : public FarmAnimals, public WithParamInterface<Place> {};

TEST_P(FullLocation, ForTenMinutesNoAnimalStandsInAnObstacleOrStopsForGood) {
    // Left one short in the profile, so that the location does not complete. Every footprint is solid from the start.
    StartAt(GetParam(), 6, 0);
    User().WasAddLocationObject(GetParam().farm, GetParam().location,
                                Here().GetLocationObjectsAvailableForBuild().at(0)->GetName());
    // Creates the location again, so that it takes in the object just added to the profile.
    Root().MainScene().Farm->CreateLocation(GetParam().farm, GetParam().location);
    Wait(1);
    Shot("full_" + Here().LocationSettings->GetName());

    std::map<Animal*, int> lastMoved;
    std::clock_t slowestSearch = 0;
    // 2400 ticks of 0.25 s are 600 s, the ten minutes of the name.
    for (int tick = 0; tick < 2400; ++tick) {
        Wait(0.25f);
        for (const auto& animal : Here().Animals()) {
            const Vec2 position = animal->GetNode().Position();
            // A circle of radius 1 cast over no distance finds what lies at the spot itself.
            // Animals may overlap, and the animal's own collider may be among the hits.
            for (const Hit& hit : Physics::CircleCast(position, 1, {}, 0, "Location")) {
                if (hit.node->Name() == "BeyondTheYard") continue;  // The back row's visitors step over that line.
                ASSERT_EQ(hit.node->Tag(), "Animal")
                    << animal->GetName() << " is in " << hit.node->Name() << " at " << position.x << ", " << position.y;
            }
            // Whatever stands lower on the screen is drawn in front: y = 200 gives -200, y = -100
            // gives 100.
            ASSERT_EQ(animal->ObjectSorter().GetSortingOrder(), -static_cast<int>(position.y));
            // Animals shrink towards the back: the scale is 1 at y = -450, 0.7 at 175 and 0.4 at
            // 800.
            ASSERT_NEAR(animal->GetNode().LocalScale().x, 1 - 0.6f * InverseLerp(-450, 800, position.y), 1e-4f);
            if (animal->MovementState == MovementState::Move) lastMoved[animal.Get()] = tick;
            // 4 * 30 ticks are 30 s. An animal not yet in the map gets 0 from operator[], so its
            // time runs from the first tick.
            ASSERT_LT(tick - lastMoved[animal.Get()], 4 * 30) << animal->GetName() << " has stopped";

            // Times a path search every 40 ticks, that is every 10 s. std::clock counts processor
            // time, so waiting for other programs does not add to it.
            if (tick % 40 != 0) continue;
            const auto start = std::clock();
            NavigationMap(*animal).GetPathToMoveAnimal({});
            slowestSearch = std::max(slowestSearch, std::clock() - start);
        }
    }
    RecordProperty("slowest_search_us", static_cast<int>(slowestSearch * 1000000 / CLOCKS_PER_SEC));
}

INSTANTIATE_TEST_SUITE_P(Farm, FullLocation, ValuesIn(AllPlaces),
                         [](const auto& info) { return std::to_string(info.param.farm * 10 + info.param.location); });

}  // namespace
}  // namespace farm
