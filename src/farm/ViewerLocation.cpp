/*
 * Shows a separate copy of a location in an overlay and plays its construction there. `StartView`
 * creates the copy, reveals the overlay and starts the replay; the close button leads to
 * `StopView`, which hides the overlay and destroys the copy. The `Location` reference also serves
 * as the sign that a viewing is under way.
 */
#include "farm/ViewerLocation.h"

#include "engine/controls/Button.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Sorting.h"
#include "farm/FarmController.h"
#include "farm/locations/Location.h"
#include "frame/SafeArea.h"
#include "state/farm/LocationSettings.h"

namespace farm {

REGISTER_COMPONENT(ViewerLocation);

namespace {
constexpr float FadeTime = 0.2f;
}

void ViewerLocation::Describe(Fields& fields) {
    fields("safeAreaContainer", _safeAreaContainer);
    fields("dummy", _dummy);
    fields("closeButton", _closeButton);
    fields("canvasGroup", _canvasGroup);
}

void ViewerLocation::Init() {
    Hide(false);
    Bind(*_closeButton, {this, &ViewerLocation::StopView});
    frame::KeepInSafeArea(*_safeAreaContainer);
}

void ViewerLocation::Show(bool smoothly, Callback onComplete) {
    // Comes before the fade, since `Hide` leaves the node switched off.
    GetNode().SetActive(true);
    _alphaLtd.Play(TweenAlpha(*_canvasGroup, 1, FadeTime).Then(onComplete), smoothly);
}

void ViewerLocation::Hide(bool smoothly, Callback onComplete) {
    // Waits for the end of the fade, or the overlay would vanish at once. The caller is told after
    // the node is off.
    const auto switchOff = [this, onComplete] {
        GetNode().SetActive(false);
        onComplete();
    };
    _alphaLtd.Play(TweenAlpha(*_canvasGroup, 0, FadeTime).Then(this, switchOff), smoothly);
}

void ViewerLocation::StartView(int farmId, int locationId) {
    if (Location) return;
    const Prefab prefab = FarmController::GetLocationPrefab(farmId, locationId);
    const auto settings = FarmController::GetLocationSettingsById(farmId, locationId);
    // The type is spelled out in full because the member of the same name hides it.
    if (prefab && settings) Location = prefab.Instantiate<farm::Location>(*_dummy);
    if (!Location) return;

    // The overlay is switched on before the copy is set up and its replay begins.
    Show(false);
    Location->InitView(*settings);
    Location->ViewBuild();
}

void ViewerLocation::StopView() {
    if (!Location) return;
    Hide(false);
    // Nothing here resets `Location`; the next `StartView` depends on the reference reading as
    // empty once the node is destroyed.
    Location->GetNode().DestroyNow();
    Resources::UnloadUnused();
}

}  // namespace farm
