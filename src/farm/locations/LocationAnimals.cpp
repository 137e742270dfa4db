/*
 * Finds, filters and directs the animals of a location. Movement checks turn local positions into
 * a box cast through the world, with the footprint shrinking towards the back of the scene. Visits
 * to a building or to another animal start from the same filter, which leaves out animals that are
 * inactive, unable to move, in a territory or still beginners, and then pick by distance. Taps
 * choose among the animals under the pointer by sorting order.
 */
#include "engine/controls/Input.h"
#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"
#include "farm/Home.h"
#include "farm/animals/Animal.h"
#include "farm/locations/Location.h"
#include "farm/navigation/NavigationMap.h"
#include "farm/objects/BuildObject.h"
#include "farm/objects/InteractionPoint.h"
#include "farm/objects/ObjectSorter.h"
#include "farm/objects/Territory.h"
#include "frame/extensions/Transform.h"
#include "state/farm/LocationSettings.h"

namespace farm {

namespace {

constexpr float TapRadius = 15;
constexpr float BeginnerTime = 5;

/// An animal, a view point, and how far it has to go to get there.
struct DirectionInfo {
    InteractionPoint* Point;
    farm::Animal* Animal;
    float Distance;
};

}  // namespace

Animal* Location::GetAnimalByName(std::string_view nameAnimal) const {
    // Only the argument is lowered, so an animal whose GetName contains capitals would not be
    // found.
    const auto animal = std::ranges::find(_animals, ToLower(nameAnimal), &Animal::GetName);
    return animal == _animals.end() ? nullptr : animal->Get();
}

std::vector<Ref<Animal>> Location::GetActiveAnimals(bool skipNonMoving, bool skipInTerritory, bool skipBeginner) const {
    // Filters a copy, so the location's own list stays whole. Inactive animals are dropped
    // whatever the flags say; each flag adds one more reason to drop.
    auto animals = _animals;
    std::erase_if(animals, [&](const auto& animal) {
        return !animal->IsActive || (skipNonMoving && !animal->AnimalSettings->CanMove()) ||
               (skipInTerritory && animal->Territory()) || (skipBeginner && animal->IsBeginner());
    });
    return animals;
}

float Location::Depth(float yPosition) const {
    const float near = _foregroundLimiter->LocalPosition().y;
    // With the limiters at -200 and 300, a y of 50 gives 0.5, hence a scale of 0.7 and a step time
    // factor of 1.1. Anything nearer than the foreground limiter stays at 0.
    return yPosition <= near ? 0 : InverseLerp(near, _upperLimiter->LocalPosition().y, yPosition);
}

bool Location::CheckAvailableMoveAnimal() const {
    const auto moving = std::ranges::count_if(
        _animals, [](const auto& animal) { return animal->MovementState != MovementState::Stop; });
    // Strictly less, so there is room for one more: with a maximum of 3, two moving animals allow
    // another and three do not.
    return moving < LocationSettings->MaximumCountMovingAnimals();
}

bool Location::CheckAvailabilityPositionForAnimal(const Animal& animal, Vec2 position,
                                                  float forceScaleProjection) const {
    // A single spot is tested as a short way upwards from it, which gives the cast a direction and
    // a length.
    return IsWayFree(animal, position, position + frame::Direction::Up,
                     GetScaleByYPosition(position.y) * forceScaleProjection);
}

bool Location::CheckAvailabilityPathSegmentForAnimal(const Animal& animal, Vec2 from, Vec2 to) const {
    // The footprint is that of the far end and stays the same along the whole segment.
    return IsWayFree(animal, from, to, GetScaleByYPosition(to.y));
}

bool Location::IsWayFree(const Animal& animal, Vec2 from, Vec2 to, float footprintScale) const {
    // The cast works in world space, so both ends are converted first and the way is their
    // difference.
    const Vec2 start = GetNode().ToWorld(from), way = GetNode().ToWorld(to) - start;
    const Vec2 size = animal.SizeProjection * footprintScale * GetNode().WorldScale();
    const Node* home = animal.Territory() ? &animal.Territory()->GetNode() : nullptr;
    // Other animals do not block, nor does the territory the animal belongs to, or it could never
    // move inside it. A cast that hits nothing leaves the way free.
    return std::ranges::all_of(Physics::BoxCast(start, size, way, glm::length(way), CurrentLayer()),
                               [&](const Hit& hit) { return hit.node->Tag() == "Animal" || hit.node == home; });
}

Animal* Location::GetClickedNearestAnimal() const {
    Animal* front = nullptr;
    for (const Hit& hit : Physics::CircleCast(Input::Position(), TapRadius, frame::Direction::Up, 1, CurrentLayer())) {
        auto* animal = hit.node->Get<Animal>();
        if (!animal || !animal->IsEnabledInteraction()) continue;
        // The highest sorting order wins, as that animal is drawn in front. On a tie the earlier
        // hit stays.
        if (!front || animal->ObjectSorter().GetSortingOrder() > front->ObjectSorter().GetSortingOrder())
            front = animal;
    }
    return front;
}

void Location::EnableAnimalContainer() {
    _animalsContainer->SetActive(true);
    for (const auto& animal : _animals) animal->OnEnableAnimalContainer();
}

void Location::PlayAnimals() {
    for (const auto& animal : _animals) animal->Play();
}

void Location::PauseAnimals() {
    for (const auto& animal : _animals) animal->Pause();
}

void Location::AttachAnimalToLocation(Animal& animal) {
    TheBoard().SetIgnoreTime(1);
    // Until then it is still in front of the fading dialog.
    DelayedCall(&animal, 0.5f, [&animal, layer = CurrentLayer()] { animal.ObjectSorter().SetSortingLayer(layer); });
    animal.BlockInteraction(false);
    // Passed to the drop as its callback, so the active animals are counted when that runs and not
    // now. A lone animal gets no beginner time.
    const auto settleIn = [this, &animal] {
        if (GetActiveAnimals(false, true, false).size() >= 2) animal.SetBeginnerTime(BeginnerTime);
        animal.OnCompleteActionPostBuild(PostBuildAction::GettingAnimalDialog);
    };
    animal.DropToLocation({this, settleIn});
}

// Collects every reachable pair of animal and view point, then hands them out from the shortest
// distance up. Points without an available cell for an animal yield no pair.
void Location::MoveAnimalsToBuildObject(const BuildObject& buildObject) {
    std::vector<DirectionInfo> pairs;
    for (const auto& animal : GetActiveAnimals(true, true, true)) {
        NavigationMap map(*animal);
        for (const auto& point : buildObject.ViewPoints()) {
            const Vec2 target = _animalsContainer->ToLocal(point->GetNode().Position());
            if (const auto cell = map.GetNearestAvailablePositionFromPoint(target)) {
                // Straight distance to the free cell found near the point, not to the point
                // itself.
                pairs.push_back({point.Get(), animal.Get(), glm::distance(animal->Position(), *cell)});
            }
        }
    }
    while (!pairs.empty()) {
        const DirectionInfo nearest = std::ranges::min(pairs, {}, &DirectionInfo::Distance);
        // Drops all pairs with this animal or this point, so neither is used twice and the loop
        // ends. With A-P 10, B-P 11, A-Q 12 and B-Q 40, A goes to P and B is left with Q.
        std::erase_if(pairs,
                      [&](const auto& pair) { return pair.Point == nearest.Point || pair.Animal == nearest.Animal; });
        nearest.Animal->MoveToBuildObject(*nearest.Point);
    }
}

void Location::MoveAnimalsToAnimal(Animal& targetAnimal) {
    auto visitors = GetActiveAnimals(true, true, true);
    // The target passes the same filter, and must not visit itself.
    std::erase(visitors, Ref(targetAnimal));
    if (visitors.empty()) return targetAnimal.PlayRandomBehavior();

    std::ranges::stable_sort(
        visitors, {}, [&](const auto& animal) { return glm::distance(animal->Position(), targetAnimal.Position()); });
    // The list is sorted by distance, so the two nearest remain.
    if (visitors.size() > 2) visitors.resize(2);
    for (const auto& visitor : visitors) visitor->MoveToAnimal(targetAnimal);
    // Keeps the target in place for its visitors.
    targetAnimal.StayFor(BeginnerTime);
}

}  // namespace farm
