/*
 * Keeps one location at a time under `_dummy` and replaces it on request. `LoadCurrentLocation`
 * takes the ids from the profile, `LoadLocation` decides between an instant and a faded swap, and
 * `CreateLocation` does the replacing. Board and screen changes are passed on to the location, if
 * there is one.
 */
#include "farm/Farm.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "farm/FarmController.h"
#include "farm/Home.h"
#include "farm/locations/Location.h"
#include "state/User.h"
#include "state/farm/FarmSettings.h"
#include "ui/dialog/Fade.h"
#include "ui/effects/Blur.h"

namespace farm {

REGISTER_COMPONENT(Farm);

Location* CurrentLocation() {
    return Root().MainScene().Farm->CurrentLocation.Get();
}

// With no location on show the answer is false.
bool IsAnythingAffordable() {
    return CurrentLocation() && !CurrentLocation()->GetLocationObjectsAtAnAffordablePrice().empty();
}

void Farm::Describe(Fields& fields) {
    fields("canvas", _canvas);
    fields("dummy", _dummy);
    fields("blur", _blur);
}

void Farm::Init() {
    Size = _canvas->Size();
    _blur->Init();
    LoadCurrentLocation(false, 0, false);
}

void Farm::LoadCurrentLocation(bool smoothly, float delay, bool needCheckTransitionDialog) {
    const state::User& user = Root().User();
    const Callback greet = [] { TheBoard().CheckNeedShowPeronDialogAfterTransition(1.5f); };
    LoadLocation(user.GetCurrentFarmId(), user.GetCurrentLocationId(), smoothly, delay,
                 needCheckTransitionDialog ? greet : Callback());
}

void Farm::LoadLocation(int farmId, int locationId, bool smoothly, float delay, Callback onComplete) {
    // Captures its arguments by value, since a smooth swap runs after this method has returned.
    // Listeners of `OnStartLoadLocation` are called while the old location still exists, and
    // `onComplete` runs even if no new one could be created.
    const auto swap = [=, this] {
        OnStartLoadLocation();
        CreateLocation(farmId, locationId);
        onComplete();
    };
    // An instant swap ignores `delay`.
    if (!smoothly) return swap();

    constexpr float FadeTime = 0.5f;
    const Ref<ui::Fade> fade = Root().MainScene().GlobalFade;
    const auto swapAndReveal = [swap, fade] {
        swap();
        fade->DisableFade(FadeTime, 0);
    };
    fade->EnableFade(1, FadeTime, delay, {this, swapAndReveal});
}

void Farm::CreateLocation(int farmId, int locationId) {
    if (CurrentLocation) {
        // The old location goes first, so that its resources can count as unused in the next call
        // and need not share memory with the new one's.
        CurrentLocation->GetNode().DestroyNow();
        Resources::UnloadUnused();
    }

    FarmController& controller = Root().FarmController();
    // Moves the controller on to this farm even if the location then turns out to be missing.
    controller.LoadFarmSettings(farmId);
    const auto settings = FarmController::GetLocationSettingsById(farmId, locationId);
    const Prefab prefab = FarmController::GetLocationPrefab(farmId, locationId);
    // Both parts are required, which is why the settings can be dereferenced below. If either is
    // missing, the reference is emptied and no location is shown, as the old one is already gone.
    CurrentLocation = settings && prefab ? prefab.Instantiate<Location>(*_dummy) : nullptr;
    if (CurrentLocation) CurrentLocation->Init(*settings);
}

void Farm::OnEnableMainBoard(bool smoothly, float delay) {
    if (CurrentLocation) CurrentLocation->OnEnableBoard(smoothly, delay);
}

void Farm::OnDisableMainBoard(bool smoothly) {
    if (CurrentLocation) CurrentLocation->OnDisableBoard(smoothly);
}

void Farm::OnEnableScreen() {
    if (CurrentLocation) CurrentLocation->OnEnableScreen();
}

}  // namespace farm
