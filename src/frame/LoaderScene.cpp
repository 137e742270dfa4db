/*
 * Boots the game and hands over to the scene "Main". OnCreate makes sure that both roots exist,
 * and Update then polls the consent controller, passes the answer to the advertising manager and
 * loads the next scene. The main root survives scene changes, so a plain reload of this scene
 * reuses it and only NeedRefresh forces a new one.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "services/ads/AdvertisingManager.h"
#include "services/consent/UserConsentController.h"

namespace frame {

using services::UserConsentController;

/// The first scene: makes the two roots, or makes them anew after a restart, and waits for the consent question.
class LoaderScene final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("mainController", _mainController);
        fields("userConsentController", _userConsentController);
    }

    void OnCreate() override {
        if (MainController::Instance && std::exchange(Root().NeedRefresh, false)) {
            // The old roots must be gone at once: CreateOnce checks Instance below and would make
            // no new root while the old one still stood.
            Root().GetNode().DestroyNow();
            if (UserConsentController::Instance) UserConsentController::Instance->GetNode().DestroyNow();
        }
        CreateOnce<MainController>(_mainController);
        CreateOnce<UserConsentController>(_userConsentController);
    }

private:
    template <class T>
    static void CreateOnce(const Prefab& prefab) {
        // Init runs only on a root made just now, never again on one that was kept.
        if (T* root = T::Instance ? nullptr : prefab.Instantiate<T>()) root->Init();
    }

    void Update() override {
        const UserConsentController& consent = *UserConsentController::Instance;
        if (consent.IsAwaiting()) return;
        // The advertising manager already exists here, because MainController's Init created it.
        Root().AdvertisingManager().SetUserConsent(consent.GdprConsent.GetGdprConsent());
        Root().LoadScene("Main");
    }

    Prefab _mainController, _userConsentController;
};

REGISTER_COMPONENT(LoaderScene);

}  // namespace frame
