/*
 * Sets up one farm scene and reacts to the board, to dialogs and to taps. Setup hands buildings
 * and animals their settings by name and gathers both in one list, which the offers work from.
 * After that, events drive the scene: enabling the board brings back animals and offers, while
 * disabling it or showing a dialog puts the offers away. The view mode shares the setup but
 * subscribes to no dialog events, and reveals the objects one after another.
 */
#include "farm/locations/Location.h"

#include "dialogs/tutorial/TutorialController.h"
#include "engine/controls/Input.h"
#include "engine/scene/Fields.h"
#include "farm/Home.h"
#include "farm/animals/Animal.h"
#include "farm/builder/BuilderObject.h"
#include "farm/objects/BuildObject.h"
#include "farm/objects/ObjectSorter.h"
#include "farm/objects/Territory.h"
#include "mainboard/screens/ScreensController.h"
#include "mainboard/store/StoreScreen.h"
#include "state/farm/LocationSettings.h"
#include "ui/bubbles/SimpleBubble.h"

namespace farm {

REGISTER_COMPONENT(Location);

namespace {

/// These tutorials point at a widget, so the farm stays as it is under them.
bool IsFarmTutorialOpen() {
    const std::string name = Root().TutorialController().OpenTutorialName();
    return name == "first_build" || name == "buying_dog";
}

}  // namespace

void Location::Describe(Fields& fields) {
    fields("root", _root);
    fields("animalsContainer", _animalsContainer);
    fields("upperLimiter", _upperLimiter);
    fields("downLimiter", _downLimiter);
    fields("foregroundLimiter", _foregroundLimiter);
    fields("createPositionToAnimal", _createPositionToAnimal);
    fields("buildObjects", _buildObjects);
    fields("animals", _animals);
    fields("territories", _territories);
    fields("sorterObjects", _sorterObjects);
}

void Location::Init(state::LocationSettings& locationSettings) {
    // Setup comes first because creating the builders reads both the settings and the object list
    // that it fills.
    SetUp(locationSettings);
    CreateBuilderForAvailableLocationObjects();

    ui::DialogsController& dialogs = Root().DialogsController();
    dialogs.OnCreateDialog.Subscribe(this, &Location::OnCreateDialog);
    dialogs.OnShowDialog.Subscribe(this, &Location::OnShowDialog);
    dialogs.OnHideAllDialogs.Subscribe(this, &Location::OnHideAllDialogs);
}

void Location::InitView(state::LocationSettings& locationSettings) {
    // Must be set before SetUp, which takes the scene layer and the sorting layer from
    // CurrentLayer.
    ViewMode = true;
    SetUp(locationSettings);
}

void Location::SetUp(state::LocationSettings& locationSettings) {
    LocationSettings = locationSettings;
    GetNode().SetLayer(CurrentLayer());
    SizeRoot = _root->Size();
    const float halfWidth = Root().MainScene().SizeScene.x / 2;
    // As wide as the scene and as high as the space between the two limiters. Truncation cuts
    // towards zero, so a scene 1081 wide gives x from -540 to 540.
    AnimalContainerRect = {glm::trunc(Vec2(-halfWidth, _downLimiter->LocalPosition().y)),
                           glm::trunc(Vec2(halfWidth, _upperLimiter->LocalPosition().y))};

    for (const auto& territory : _territories) territory->InitTerritoryRect();
    for (const auto& building : _buildObjects) {
        building->Init(*this, locationSettings.GetBuildObjectSettings(building->GetName()));
        _objects.emplace_back(building);
    }
    for (const auto& animal : _animals) {
        animal->Init(*this, locationSettings.GetAnimalSettings(animal->GetName()));
        _objects.emplace_back(animal);
    }
    for (const auto& sorter : _sorterObjects) {
        sorter->SetSortingLayer(CurrentLayer());
        sorter->UpdateSortingOrder();
    }
}

void Location::ViewBuild(Callback onComplete) {
    ViewLocationObjects(LocationSettings->GetLocationObjectSettingsSortingByGroup(), onComplete);
}

// Handles the first entry, then calls itself with the rest after a pause, until the list is empty
// and onComplete runs.
void Location::ViewLocationObjects(state::LocationObjects remaining, const Callback& onComplete) {
    if (remaining.empty()) return onComplete();
    const auto settings = remaining.front();
    remaining.erase(remaining.begin());

    float pause = 0;
    for (const auto& building : _buildObjects) {
        // The pause grows with what ViewBuild returns: 3 gives 0.6 seconds. An entry that matches
        // no building or animal leaves it at 0.
        if (building->GetObjectSettings() == settings) pause = building->ViewBuild() * 0.2f;
    }
    for (const auto& animal : _animals) {
        if (animal->GetObjectSettings() != settings) continue;
        animal->ViewArrival();
        pause = 0.2f;
    }
    // The list and the callback are captured by value, because both parameters are gone by the
    // time the delayed call runs.
    DelayedCall(this, pause, [=, this] { ViewLocationObjects(remaining, onComplete); });
}

void Location::Update() {
    // Only the moment of pressing counts, and a dialog that is open or still queued keeps taps
    // from the animals.
    if (!Input::WentDown() || IsDialogOpenOrQueued()) return;
    if (Animal* animal = GetClickedNearestAnimal()) animal->OnClick();
}

void Location::OnEnableBoard(bool smoothly, float delay) {
    _enableAnimalsLtd.Play(DelayedCall(this, 0, &Location::EnableAnimalContainer), smoothly);
    // Positions are brought up to date before the offers are shown.
    UpdateSafePositionBuilders();
    ShowBuilders(GetDelayForShowBuilders(delay));
}

void Location::OnDisableBoard(bool) {
    // A pending enable would otherwise switch the container on again after it is hidden here.
    _enableAnimalsLtd.Cancel();
    _animalsContainer->SetActive(false);
    HideBuilders(0);
}

void Location::OnCreateDialog(ui::TypeDialog type) {
    // This type hides the offers as soon as it is created; the others wait until they are shown.
    if (type == ui::TypeDialog::PersonsDialog && TheBoard().IsEnable) HideBuilders(0);
}

void Location::OnShowDialog(ui::TypeDialog) {
    if (!TheBoard().IsEnable) return;
    if (IsFarmTutorialOpen()) {
        // It may have waited behind a dialog that put the offers away, and it cannot do without them.
        for (const auto& builder : GetAllBuilderObjects()) {
            // Builders already enabled are left alone, and so are those with LockDrag set.
            if (!builder->IsEnable() && !builder->LockDrag) builder->Show(true, 0);
        }
        return PlayAnimals();
    }
    HideBuilders(0);
    PauseAnimals();
}

void Location::OnHideAllDialogs(ui::TypeDialog) {
    if (!TheBoard().IsEnable) return;
    // ShowBuilders makes its own checks, so another queued dialog or an unfinished action after a
    // build still holds the offers back.
    ShowBuilders(0);
    PlayAnimals();
}

void Location::PlayScaleEffect(Callback onComplete) {
    // Jumps to 1.3 times the size, then eases down to 1 over four seconds.
    GetNode().SetLocalScale(1.3f);
    _scaleEffectLtd = TweenScale(GetNode(), 1.f, 4).Eased(Ease::OutQuart).Then(std::move(onComplete));
}

void Location::CreateNotEnoughCoinsWarning(Node& parent) {
    constexpr int NotEnoughCoinsText = 44;
    auto* bubble = ui::SimpleBubble::Create("OnlyTextBubble", parent, NotEnoughCoinsText);
    // Without a bubble there is no trip to the store either.
    if (!bubble) return;
    TheBoard().SetIgnoreTime(2);
    DelayedCall(this, 1.7f, [this] {
        mainboard::ScreensController& screens = *TheBoard().ScreensController;
        screens.ChangeScreenById(mainboard::StoreScreenId, false, true);
        // The way back home is subscribed only once the store has been opened from here, 1.7
        // seconds after the warning.
        screens.StoreScreen->OnBuyProductComplete.Subscribe(
            this, [&screens] { screens.ChangeScreenById(mainboard::HomeScreenId, false, true); });
    });

    bubble->SetLocalPosition({0, 80}, false);
    bubble->SetSortingLayerAndOrder("OverLocation", 1000);
    bubble->Show(true, 0.3f, 0.3f);
    // The bubble rises from 80 to 130 while the store call is pending, and its dismissal is passed
    // along as the callback of this move.
    bubble->SetLocalPosition({0, 130}, true, 0.8f, 0.3f, {bubble, &ui::SimpleBubble::Dismiss});
}

}  // namespace farm
