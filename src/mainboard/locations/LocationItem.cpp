/*
 * Sets up a location's card in steps. `Init` comes first, as it stores the farm id and the
 * location that the other methods read. The icon is added later by a delayed call, while
 * `UpdateState` may be repeated whenever progress changes and picks one of three looks. The button
 * shown on a completed card leads to the viewer of the locations screen.
 */
#include "mainboard/locations/LocationItem.h"

#include "engine/controls/Button.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "farm/FarmController.h"
#include "farm/ViewerLocation.h"
#include "frame/CommonFunctions.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "mainboard/MainBoard.h"
#include "mainboard/locations/LocationsScreen.h"
#include "mainboard/screens/ScreensController.h"
#include "state/User.h"
#include "state/farm/LocationSettings.h"
#include "ui/effects/GrayscaleObjects.h"
#include "ui/progress/ProgressFilledRounded.h"

namespace mainboard {

REGISTER_COMPONENT(LocationItem);

void LocationItem::Describe(Fields& fields) {
    fields("locationIconDummy", _locationIconDummy);
    fields("lock", _lock);
    fields("nameLabel", _nameLabel);
    fields("progressLabel", _progressLabel);
    fields("progressBar", _progressBar);
    fields("showLocationButton", _showLocationButton);
    fields("grayscaleObjects", _grayscaleObjects);
}

void LocationItem::Init(int farmId, state::LocationSettings& locationSettings) {
    _farmId = farmId;
    _locationSettings = locationSettings;
    _nameLabel->SetText(frame::Tr(locationSettings.NameTextId()));
    Bind(*_showLocationButton, {this, &LocationItem::StartView});
    _grayscaleObjects->InitComponents();
}

void LocationItem::LoadLocationIcon() {
    DelayedCall(this, 0, &LocationItem::OnIconLoaded);
}

void LocationItem::OnIconLoaded() const {
    // Both numbers are padded to two digits, and the location's is used twice: farm 3 and location
    // 12 give "Prefabs/Farms/Farm_03/Location_12/LocationIcon_12".
    const Prefab icon(
        fmt::format("Prefabs/Farms/Farm_{0:02}/Location_{1:02}/LocationIcon_{1:02}", _farmId, _locationSettings->Id()));
    if (!icon) return frame::Log::Assert("[LocationItem] no icon " + icon.Path());
    icon.Instantiate(*_locationIconDummy);
    // The icon was not there yet when `Init` prepared the grayscale objects, so they are updated
    // once it is in place.
    _grayscaleObjects->UpdateComponent();
}

void LocationItem::UpdateState() const {
    const state::User& user = frame::Root().User();
    const int id = _locationSettings->Id();
    // Exactly one of the three flags is true: being completed wins over being current, and
    // whatever is neither is locked.
    const bool isCompleted = farm::FarmController::IsLocationBehind(_farmId, id);
    const bool isCurrent = !isCompleted && user.IsCurrentLocation(_farmId, id);
    const bool isLocked = !isCompleted && !isCurrent;

    _showLocationButton->GetNode().SetActive(isCompleted);
    _progressBar->GetNode().SetActive(isCurrent);
    _progressLabel->GetNode().SetActive(isCurrent);
    _lock->SetActive(isLocked);
    // A locked card is done here, as its progress parts have just been hidden.
    if (isLocked) return _grayscaleObjects->MakeGray(false, 0.85f);
    // Brings the colours back on a card that an earlier call turned gray and that has been
    // unlocked since.
    _grayscaleObjects->MakeColor();
    if (!isCurrent) return;

    // Progress counts objects: 3 added out of 12 show as "3/12", and the bar gets the same pair.
    const auto built = static_cast<int>(_locationSettings->GetAddedLocationObjects().size());
    const auto all = static_cast<int>(_locationSettings->GetLocationObjectsSettings().size());
    _progressLabel->SetText(fmt::format("{}/{}", built, all));
    _progressBar->SetProgress(frame::CalculateProgress(built, all));
}

void LocationItem::StartView() const {
    const LocationsScreen& screen = *TheBoard().ScreensController->LocationsScreen;
    // The viewer stops the pager, so it must not open while the screens are between two places.
    if (screen.IsViewingLocation() || screen.IsScrolling) return;
    screen.ViewerLocation->StartView(_farmId, _locationSettings->Id());
}

}  // namespace mainboard
