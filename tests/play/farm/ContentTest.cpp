/*
 * Checks the farm's settings and prefabs against what the game code takes for granted. The main
 * test goes through the farms and locations by id, checks the settings, has each location created
 * and passes it to CheckTemplate, which sends animals on to CheckAnimal and looks at buildings
 * itself. Costs and conversation names are gathered on the way and judged at the end, because
 * those rules span the locations. A smaller test ties the first two offers to their conversations.
 */
#include <set>

#include "engine/resources/Resources.h"
#include "engine/scene/Sorting.h"
#include "farm/navigation/Grid.h"
#include "farm/objects/BuildObject.h"
#include "farm/objects/InteractionPoint.h"
#include "farm/objects/ObjectSorter.h"
#include "farm/objects/Territory.h"
#include "frame/TextManager.h"
#include "play/farm/FarmFixture.h"
#include "state/settings/GameSettings.h"

namespace farm {
namespace {

using namespace testing;
using FarmContent = FarmFixture;

void ExpectClips(LocationObject& object, std::initializer_list<const char*> clips) {
    const Animator& animator = *object.GetNode().Child("Rig")->Get<Animator>();
    // Further clips are allowed. Only a missing one fails.
    EXPECT_THAT(animator.ClipNames(), IsSupersetOf(clips));
}

void CheckAnimal(Animal& animal, const Location& location) {
    ExpectClips(animal, {"stay", "walk", "run", "look_building", "eat", "drink", "sleep", "play"});
    // A tap on a walking animal plays a clip whose name starts with "fun_", so at least one has to
    // exist.
    EXPECT_THAT(animal.GetNode().GetInChildren<Animator>(true)->ClipNames(), Contains(StartsWith("fun_")));
    // An animal that cannot walk about needs a territory instead.
    EXPECT_TRUE(animal.AnimalSettings->CanMove() || animal.Territory());
    EXPECT_NE(animal.AnimalSettings->PersonsDialog(), "");
    EXPECT_EQ(animal.GetNode().Parent(), &location.AnimalContainer());
    EXPECT_TRUE(animal.FitsAt(animal.Position(), 1));
    Grid grid(animal);
    const Rect ground = animal.BordersMovement();
    // Looks for a path from the animal's place to each free cell within its borders. A free cell
    // closed in by obstacles yields an empty path: an animal put there could not get out.
    for (const Vec2& cell : grid.FreeCells(ground)) {
        // The start is aligned to the grid first, because the animal need not stand exactly on a
        // cell.
        EXPECT_THAT(grid.BuildAStarPath(ground, grid.Align(animal.Position()), cell), Not(IsEmpty()))
            << "it could be put into a pocket at " << cell.x << ", " << cell.y;
    }
    frame::Tr(animal.AnimalSettings->NameTextId());
    frame::Tr(animal.AnimalSettings->DescriptionTextId());
}

void CheckTemplate(Location& location) {
    const Node& top = location.GetNode();
    // With no offset and a scale of 1, the local position of a child is also its position in the
    // location.
    for (const char* holder : {"Animals", "Territories"}) {
        EXPECT_EQ(top.Child(holder)->LocalPosition(), Vec2());
        EXPECT_EQ(top.Child(holder)->LocalScale(), Vec2(1));
    }
    for (const char* limiter : {"UpperLimiter", "DownLimiter", "ForegroundLimiter"}) EXPECT_TRUE(top.Child(limiter));
    const Node& backdrop = *top.Find("Backdrop");
    // Sorting orders are -y, so an object at y = 2400 gets -2400. The backdrop must lie below that
    // to stay behind whatever stands on it.
    EXPECT_LT(backdrop.Get<ObjectSorter>()->GetSortingOrderByYPosition(), -2400);
    EXPECT_TRUE(backdrop.Find("Background")->Size().x >= 1440 && backdrop.Find("Background")->Size().y >= 2400);
    for (const auto* point : top.GetAllInChildren<InteractionPoint>(true)) {
        // The first four names are also clips that CheckAnimal asks of each animal.
        EXPECT_THAT(point->GetNode().Name(), AnyOf("eat", "drink", "sleep", "play", StartsWith("View")));
    }

    for (const auto& object : location.Objects()) {
        SCOPED_TRACE(object->GetName());
        ASSERT_TRUE(object->GetObjectSettings());
        EXPECT_TRUE(object->GetNode().Get<SortingGroup>()->OverridesSorting()) << "not in the list of sorters";
        if (auto* animal = dynamic_cast<Animal*>(object.Get())) {
            CheckAnimal(*animal, location);
        } else {
            ExpectClips(*object, {"no_build_stay", "build", "build_stay"});
            // Whatever is not an animal is cast to BuildObject without a check, so a third kind of
            // object would need a branch of its own.
            const Prefab keepsake(static_cast<BuildObject&>(*object).PathToFoundObject());
            // A building may do without a found object, but a path that is given must lead to a
            // prefab that loads.
            EXPECT_TRUE(keepsake.Path().empty() || keepsake);
        }
    }
}

TEST_F(FarmContent, EveryLocationKeepsTheRulesThatTheCodeReliesOn) {
    StartAt({}, 0, 0);
    std::vector<std::string> conversations;
    int totalCost = 0;
    for (int farmId = 1; farmId <= Root().GameSettings().MaxCountFarm; ++farmId) {
        const auto farm = FarmController::GetFarmSettingsById(farmId);
        ASSERT_EQ(farm->Id(), farmId);
        int locationId = 0;
        for (const auto& settings : farm->LocationSettings()) {
            SCOPED_TRACE(settings->GetName());
            // Ids must run 1, 2, 3 in the order of the list, without gaps, since locations are
            // asked for by farm and id.
            ASSERT_EQ(settings->Id(), ++locationId);
            EXPECT_GE(settings->MaximumCountMovingAnimals(), 1);
            // Added without a check for an empty name, unlike those of the objects below, so each
            // location has to name a conversation that exists.
            conversations.push_back(settings->PersonsDialogAfterTransition());

            const state::LocationObjects& objects = settings->GetLocationObjectsSettings();
            // Sorting by group may change the order, but must not lose or double an object.
            EXPECT_TRUE(std::ranges::is_permutation(objects, settings->GetLocationObjectSettingsSortingByGroup()));
            for (const auto& object : objects) {
                EXPECT_GE(object->GetCost(), 1);
                EXPECT_THAT(object->GetName(), Not(AnyOf("completed", "coming_soon")));
                frame::Tr(object->BuilderTextId());
                totalCost += object->GetCost();
                if (!object->PersonsDialog().empty()) conversations.push_back(object->PersonsDialog());
            }

            // Replaces the location on show, so that Here() below means this one, whatever the
            // profile says.
            Root().MainScene().Farm->CreateLocation(farmId, locationId);
            EXPECT_EQ(Here().Objects().size(), objects.size());
            CheckTemplate(Here());
        }
    }
    // A level won brings one star, so the price of everything must match the number of levels to
    // within 5.
    EXPECT_NEAR(totalCost, Root().GameSettings().MaxCountLevel, 5);
    // The set drops repeated names, so equal sizes mean that none occurs twice. A shared name
    // would share its flag, and the second conversation would count as already shown.
    EXPECT_EQ(std::set(conversations.begin(), conversations.end()).size(), conversations.size());
    for (const std::string& name : conversations) {
        EXPECT_TRUE(Resources::Exists("Data/PersonsDialogs/" + name + ".json")) << name;
        EXPECT_FALSE(Resources::Exists("Data/Tutorials/" + name + ".json")) << name << " would share a tutorial's flag";
    }
}

TEST_F(FarmContent, TheFirstTwoOffersAreThoseOfTheTutorials) {
    for (const auto& [built, name, conversation] :
         {std::tuple(0, "house", "02_build_house"), {1, "dog", "03_got_dog"}}) {
        // With nothing built the house is on offer, with one object built the dog. The single star
        // makes that offer affordable, which the second check relies on.
        StartAt({}, built, 1);
        EXPECT_THAT(ShownOffers(), ElementsAre(name));
        EXPECT_EQ(Here().GetLocationObjectsAtAnAffordablePrice().at(0)->GetObjectSettings()->PersonsDialog(),
                  conversation);
        Quit();
    }
}

}  // namespace
}  // namespace farm
