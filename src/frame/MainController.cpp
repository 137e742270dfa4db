/*
 * Owns the game's managers and drives them. Init creates them in a fixed order, Update runs the
 * ones that need a regular call, focus changes are passed on, and OnDestroy saves the profile
 * before the managers go. Instance marks the current root; another root skips updates, focus
 * changes and the save. RestartGame raises NeedRefresh and loads the scene "Loader", where the
 * roots are replaced.
 */
#include "frame/MainController.h"

#include "devtools/RemoteSettings.h"
#include "devtools/TestManager.h"
#include "dialogs/tutorial/TutorialController.h"
#include "engine/Engine.h"
#include "engine/controls/Input.h"
#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "farm/FarmController.h"
#include "frame/GameResources.h"
#include "frame/Log.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "frame/audio/MusicManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/audio/VibrationController.h"
#include "frame/text/Labels.h"
#include "platform/Platform.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/cloud/AuthorizationManager.h"
#include "services/cloud/CloudSaveController.h"
#include "services/cloud/StoreController.h"
#include "services/notifications/LocalNotificationsController.h"
#include "services/purchases/PurchasesManager.h"
#include "state/User.h"
#include "state/offers/OffersController.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/DialogsController.h"
#include "ui/dialog/Fade.h"

namespace frame {

REGISTER_COMPONENT(MainController);

Ref<MainController> MainController::Instance;

// Constructor and destructor are defined here, where the managers' headers are included, because a
// unique_ptr needs the complete type to delete its object.
MainController::MainController() = default;
MainController::~MainController() = default;

void MainController::Describe(Fields& fields) {
    fields("soundManager", _soundManager);
    fields("musicManager", _musicManager);
}

template <class T>
void MainController::Create(std::unique_ptr<T> manager) {
    // The type alone picks the slot, so a manager type may occur only once in the tuple; a second
    // entry would not compile.
    std::get<std::unique_ptr<T>>(_managers) = std::move(manager);
}

void MainController::Init() {
    GetNode().SetName("MainController");
    // Set before the managers are made, so code that runs during their creation can already find
    // this root. Managers further down the list do not exist yet at that point.
    Instance = this;
    _hasFocus = Engine::HasFocus();

    Create<services::StoreController>();
    Create<frame::TextManager>();
    Create<ui::DialogsController>();
    Create<dialogs::TutorialController>();
    Create<frame::VibrationController>();
    state::GameSettings::Load();
    Create(state::OffersController::Load());
    // The profile has to be in its slot before User() is used on the next lines.
    Create(state::User::Load());
    User().Init();
    User().IncrementCountGameLaunches();
    Create<farm::FarmController>();
    Create<devtools::RemoteSettings>();
    Create<frame::GameResources>();
    Create<services::AdvertisingManager>();
    Create<services::AnalyticsManager>();
    Create<services::PurchasesManager>();
    Create<services::LocalNotificationsController>();
    Create<services::AuthorizationManager>();
    Create<services::CloudSaveController>();
    Create<devtools::TestManager>();
    // These two come from the described fields, not from the tuple, and start once the managers
    // above exist.
    _soundManager->Init();
    _musicManager->Init();

    ApplyGameSettings();
    CheckNewVersionGame();
    CameraSize = Screen::Height() / 2;
    GetNode().KeepAcrossScenes();
}

void MainController::OnDestroy() {
    if (Instance != this) return;
    // Find allows for a root that goes away before its profile was loaded. The save comes first
    // because the profile is itself one of the managers reset below.
    if (auto* user = Find<state::User>()) user->Save(false);
    // Now rather than at the end of the frame, when the next root's managers already run.
    std::apply([](auto&... manager) { (manager.reset(), ...); }, _managers);
}

state::GameSettings& MainController::GameSettings() const {
    return state::GameSettings::Instance();
}

void MainController::SetMainScene(frame::MainScene& scene) {
    _mainScene = scene;
}

void MainController::ApplyGameSettings() {
    Engine::RunInBackground = GameSettings().RunInBackground;
    Engine::TargetFrameRate = 60;
}

void MainController::CheckNewVersionGame() {
    const std::optional<int> version = ParseNumber<int>(platform::Platform::Current().device.version);
    // A version that is not a number leaves both the flag and the stored version alone.
    if (!version) return;
    const int last = User().GetLastVersionGame();
    // With 12 stored and 13 running the flag is set; with 0 stored, or 13 already, it is not. The
    // old number must be read before the next line replaces it.
    IsNewVersion = last > 0 && last < *version;
    User().SetNewVersionGame(*version);
}

void MainController::LoadScene(std::string nameScene, bool /*needFade*/) {
    DialogsController().Refresh();
    Scene::Load(std::move(nameScene));
}

void MainController::RestartGame(bool smoothly) {
    // Tells LoaderScene to replace the roots; without it the scene would keep them.
    NeedRefresh = true;
    if (!smoothly || !HasMainScene()) return LoadScene("Loader");
    // The load waits in the fade's callback, so the screen is covered first.
    MainScene().GlobalFade->EnableFade(1, 0.4f, 0, {this, [this] { LoadScene("Loader"); }});
}

void MainController::Update() {
    if (Instance != this) return;
    UpdateAlways();
    // Without focus only the profile's update pauses; ads, purchases, keys and the safe area are
    // still served.
    if (_hasFocus) UpdateIsFocus();
}

void MainController::UpdateAlways() {
    AdvertisingManager().OnUpdate();
    PurchasesManager().OnUpdate();
    TestManager().OnUpdate();
    UpdateCheckGlobalKeyDown();
    CheckChangeSafeArea();
}

void MainController::UpdateIsFocus() {
    User().OnUpdate();
}

void MainController::UpdateCheckGlobalKeyDown() {
    if (!Input::KeyWentDown(Key::Backquote) && !Input::KeyWentDown(Key::Escape)) return;
    if (HasMainScene() && RemoteSettings().CheckIsCheater(DeviceID::Id())) DialogsController().OnOpenCheaterDialog();
}

void MainController::CheckChangeSafeArea() {
    // The first pass only records the full height and reports nothing. On a screen of 1920 with 80
    // lost, the next pass finds 1840 and announces the change.
    if (HeightSafeArea <= 0) {
        HeightSafeArea = Screen::Height();
        return;
    }
    // A visible banner counts instead of the device's inset, not on top of it, and each has its
    // own upper limit.
    const float lost =
        AdvertisingManager().IsBannerShownNow()
            ? std::min<float>(AdvertisingManager().GetSizeBanner().y, state::GameSettings::MaxShiftSafeArea)
            : std::min(platform::Platform::Current().device.safeInset, GetMaxHeightSafeArea());
    const float height = Screen::Height() - lost;
    // The new height is stored and compared with the old in one step, so listeners hear only of
    // real changes.
    if (std::exchange(HeightSafeArea, height) == height) return;
    OnChangeSafeArea(true);
    Log::Message("[OnChangeSafeArea] safeArea.height = {} scree.height = {}", height, Screen::Height());
}

void MainController::OnApplicationFocus(bool hasFocus) {
    if (Instance != this) return;
    // Remembered for Update, which reads it in every step.
    _hasFocus = hasFocus;
    Log::Message("OnApplicationFocus = {}", hasFocus ? "True" : "False");
    User().OnApplicationFocus(hasFocus);
    LocalNotificationsController().OnApplicationFocus(hasFocus);
    AdvertisingManager().OnApplicationFocus(hasFocus);
}

}  // namespace frame
