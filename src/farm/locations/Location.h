#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"
#include "ui/dialog/TypeDialog.h"

namespace state {
class LocationObjectSettings;
class LocationSettings;
}  // namespace state

namespace farm {

class Animal;
class BuildObject;
class BuilderObject;
class LocationObject;
class ObjectSorter;
class Territory;

/// One scene of a farm, with its buildings and animals. Offers and animals each have their own source file.
class Location final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(state::LocationSettings& locationSettings);
    /// For the viewer: nothing is built yet, nothing is offered and dialogs are not followed.
    void InitView(state::LocationSettings& locationSettings);
    /// Lets every object appear in turn, in the order of the groups.
    void ViewBuild(Callback onComplete = {});

    void OnEnableBoard(bool smoothly, float delay);
    void OnDisableBoard(bool smoothly);
    void OnEnableScreen() { EnableAnimalContainer(); }
    /// Zooms out to the normal view.
    void PlayScaleEffect(Callback onComplete = {});
    /// Shows a warning over `parent`, then leads to the store and after a purchase back.
    void CreateNotEnoughCoinsWarning(Node& parent);

    /// Both the scene layer and the sorting layer.
    std::string CurrentLayer() const { return ViewMode ? "ViewBuild" : "Location"; }
    /// The buildings, then the animals.
    const std::vector<Ref<LocationObject>>& Objects() const { return _objects; }

    // Offers

    std::vector<Ref<LocationObject>> GetLocationObjectsAvailableForBuild() const;
    std::vector<Ref<LocationObject>> GetLocationObjectsAtAnAffordablePrice() const;
    std::vector<Ref<BuilderObject>> GetAllBuilderObjects() const;
    /// False while a keepsake, a new animal or a conversation is still to come. No level may start then.
    bool CheckAllActionAfterBuildComplete() const;
    bool CheckBuildNowObjects() const;
    bool IsAnyBuilderOpen() const { return !_openBuilderObjects.empty(); }

    void CreateBuilderForAvailableLocationObjects();
    void ShowBuilders(float delay);
    void HideBuilders(float delay);
    void UpdateSafePositionBuilders();
    /// What widgets and objects report.
    void OpenBuilderObject(BuilderObject& builderObject);
    void CloseBuilderObject(BuilderObject& builderObject);
    void OnStartBuildObject(float ignoreTime);
    void AllActionAfterBuildObjectComplete(BuildObject& buildObject);
    void AllActionAfterBuildAnimalComplete() { FinishPurchase(); }

    // Animals. Positions are local.

    const std::vector<Ref<Animal>>& Animals() const { return _animals; }
    Node& AnimalContainer() const { return *_animalsContainer; }
    Node& CreatePositionToAnimal() const { return *_createPositionToAnimal; }
    /// Null when there is none.
    Animal* GetAnimalByName(std::string_view nameAnimal) const;
    std::vector<Ref<Animal>> GetActiveAnimals(bool skipNonMoving, bool skipInTerritory, bool skipBeginner) const;

    float GetScaleByYPosition(float yPosition) const { return 1 - 0.6f * Depth(yPosition); }
    /// A factor on the time that a step takes.
    float GetSpeedCoefficientByYPosition(float yPosition) const { return 1 + 0.2f * Depth(yPosition); }
    bool CheckAvailableMoveAnimal() const;
    bool CheckAvailabilityPositionForAnimal(const Animal& animal, Vec2 position, float forceScaleProjection = 1) const;
    bool CheckAvailabilityPathSegmentForAnimal(const Animal& animal, Vec2 from, Vec2 to) const;

    /// Takes a bought animal back from its dialog.
    void AttachAnimalToLocation(Animal& animal);
    void MoveAnimalsToBuildObject(const BuildObject& buildObject);
    void MoveAnimalsToAnimal(Animal& targetAnimal);
    void PlayAnimals();
    void PauseAnimals();

    Event<BuilderObject&> OnOpenBuilderObject;
    Ref<state::LocationSettings> LocationSettings;
    Vec2 SizeRoot;
    Rect AnimalContainerRect;
    bool ViewMode = false;

private:
    void Update() override;
    void SetUp(state::LocationSettings& locationSettings);
    void ViewLocationObjects(std::vector<Ref<state::LocationObjectSettings>> remaining, const Callback& onComplete);
    void OnCreateDialog(ui::TypeDialog type);
    void OnShowDialog(ui::TypeDialog type);
    void OnHideAllDialogs(ui::TypeDialog type);

    float GetDelayForShowBuilders(float delay) const;
    void FinishPurchase();

    /// 0 at the foreground limiter, 1 at the upper one.
    float Depth(float yPosition) const;
    bool IsWayFree(const Animal& animal, Vec2 from, Vec2 to, float footprintScale) const;
    void EnableAnimalContainer();
    Animal* GetClickedNearestAnimal() const;

    Ref<Node> _root, _animalsContainer, _createPositionToAnimal;
    Ref<Node> _upperLimiter, _downLimiter, _foregroundLimiter;
    std::vector<Ref<BuildObject>> _buildObjects;
    std::vector<Ref<Animal>> _animals;
    std::vector<Ref<LocationObject>> _objects;
    std::vector<Ref<Territory>> _territories;
    std::vector<Ref<ObjectSorter>> _sorterObjects;
    std::vector<Ref<BuilderObject>> _openBuilderObjects;
    TweenSlot _scaleEffectLtd, _enableAnimalsLtd;
};

}  // namespace farm
