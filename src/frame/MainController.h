/*
 * Gives the rest of the game one place from which to reach its managers, the current scene and
 * some shared state. Code that runs while the game is up calls `Root()` and then an accessor,
 * which returns a reference and raises an error if that manager is not there. Code that may run
 * earlier or later asks `Find`, which answers with a pointer that can be null. Most managers sit
 * in one tuple and are looked up by type, while sound, music and the scene are components held by
 * `Ref`.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/scene/Component.h"
#include "frame/Vocabulary.h"

// clang-format off
namespace state { class User; class OffersController; struct GameSettings; }
namespace ui { class DialogsController; }
namespace farm { class FarmController; }
namespace dialogs { class TutorialController; }
namespace devtools { class RemoteSettings; class TestManager; }
namespace services {
class AdvertisingManager; class AnalyticsManager; class AuthorizationManager; class CloudSaveController;
class LocalNotificationsController; class PurchasesManager; class StoreController;
}
// clang-format on

namespace frame {

class GameResources;
class MainScene;
class MusicManager;
class SoundManager;
class TextManager;
class VibrationController;

/// The application root. It owns every manager, outlives scene loads, and is made anew by a restart.
class MainController final : public Component {
public:
    // `Find` tests this for null, whereas `Root()` dereferences it directly, so it must be set
    // before anything uses `Root()`.
    static Ref<MainController> Instance;

    MainController();
    // Has to be defined where every manager type is complete: the header only forward-declares
    // them, and `std::unique_ptr` cannot delete an incomplete type.
    ~MainController() override;
    void Describe(Fields& fields) override;
    void Init();

    services::StoreController& StoreController() const { return Get<services::StoreController>(); }
    // Inside the class the accessor's name hides the type of the same name, so the type has to be
    // written with its namespace.
    frame::TextManager& TextManager() const { return Get<frame::TextManager>(); }
    ui::DialogsController& DialogsController() const { return Get<ui::DialogsController>(); }
    dialogs::TutorialController& TutorialController() const { return Get<dialogs::TutorialController>(); }
    frame::VibrationController& VibrationController() const { return Get<frame::VibrationController>(); }
    // Only declared here because the tuple has no `GameSettings` entry, so `Get` would not compile
    // for it.
    state::GameSettings& GameSettings() const;
    state::OffersController& OffersController() const { return Get<state::OffersController>(); }
    state::User& User() const { return Get<state::User>(); }
    farm::FarmController& FarmController() const { return Get<farm::FarmController>(); }
    devtools::RemoteSettings& RemoteSettings() const { return Get<devtools::RemoteSettings>(); }
    frame::GameResources& GameResources() const { return Get<frame::GameResources>(); }
    services::AdvertisingManager& AdvertisingManager() const { return Get<services::AdvertisingManager>(); }
    services::AnalyticsManager& AnalyticsManager() const { return Get<services::AnalyticsManager>(); }
    services::PurchasesManager& PurchasesManager() const { return Get<services::PurchasesManager>(); }
    services::LocalNotificationsController& LocalNotificationsController() const {
        return Get<services::LocalNotificationsController>();
    }
    services::AuthorizationManager& AuthorizationManager() const { return Get<services::AuthorizationManager>(); }
    services::CloudSaveController& CloudSaveController() const { return Get<services::CloudSaveController>(); }
    devtools::TestManager& TestManager() const { return Get<devtools::TestManager>(); }
    frame::SoundManager& SoundManager() const { return *_soundManager; }
    frame::MusicManager& MusicManager() const { return *_musicManager; }

    /// A manager, or null while it or the root does not exist. For what may run during start-up or a restart.
    template <class T>
    static T* Find() {
        // `std::get` by type compiles only if the tuple holds exactly one entry of that type.
        // `Find<frame::SoundManager>()` is therefore rejected at compile time rather than
        // returning null.
        return Instance ? std::get<std::unique_ptr<T>>(Instance->_managers).get() : nullptr;
    }

    frame::MainScene& MainScene() const { return *_mainScene; }
    // Ask this before `MainScene()` wherever the scene may not have registered yet.
    bool HasMainScene() const { return static_cast<bool>(_mainScene); }
    // `MainScene::OnCreate` calls this as its first step, so the scene can be reached through the
    // root from then on.
    void SetMainScene(frame::MainScene& scene);

    /// Removes every dialog now and loads the scene at the end of the frame.
    void LoadScene(std::string nameScene, bool needFade = false);
    void RestartGame(bool smoothly);
    void EnableCheatMode(bool enable) { IsCheatMode = enable; }
    static constexpr float GetMaxHeightSafeArea() { return 50; }

    /// Raised with `smoothly` when `HeightSafeArea` changes.
    Event<bool> OnChangeSafeArea;
    /// The screen height that notch and banner leave, counted from the bottom.
    float HeightSafeArea = 0;
    // `MainScene::OnCreate` copies this into both cameras once, so it needs its value before the
    // scene is created.
    float CameraSize = 0;
    bool IsNewVersion = false;
    bool NeedRefresh = false;

    // For the developer tools.
    Ref<Node> DebugConsole;
    bool IsCheatMode = false;
    std::string PathToForceLoadLevel;
    int ForceLoadLevel = -1;

private:
    template <class... T>
    using Owned = std::tuple<std::unique_ptr<T>...>;

    // The common path of the accessors above. A slot is empty until its manager is created, so the
    // order of creation decides which managers another one may use while it is being built.
    template <class T>
    T& Get() const {
        T* manager = std::get<std::unique_ptr<T>>(_managers).get();
        if (!manager) detail::RaiseDeadReference();
        return *manager;
    }
    // The default argument is instantiated only when it is used. A manager without a default
    // constructor can still be passed in ready-made.
    template <class T>
    void Create(std::unique_ptr<T> manager = std::make_unique<T>());

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;
    void ApplyGameSettings();
    void CheckNewVersionGame();
    void UpdateAlways();
    void UpdateIsFocus();
    void UpdateCheckGlobalKeyDown();
    void CheckChangeSafeArea();

    /// In the reverse of their order of creation, which is the order they go in.
    Owned<devtools::TestManager, services::CloudSaveController, services::AuthorizationManager,
          services::LocalNotificationsController, services::PurchasesManager, services::AnalyticsManager,
          services::AdvertisingManager, frame::GameResources, devtools::RemoteSettings, farm::FarmController,
          state::User, state::OffersController, frame::VibrationController, dialogs::TutorialController,
          ui::DialogsController, frame::TextManager, services::StoreController>
        _managers;
    // Both are components on nodes and stay outside the tuple, so neither `Get` nor `Find` reaches
    // them.
    Ref<frame::SoundManager> _soundManager;
    Ref<frame::MusicManager> _musicManager;
    Ref<frame::MainScene> _mainScene;
    bool _hasFocus = true;
};

// For code that runs only while the root exists. Use `Find` where that is not certain.
inline MainController& Root() {
    return *MainController::Instance;
}

}  // namespace frame
