/*
 * Brings the scene up in steps counted by `Update` and then swaps the main board and the game
 * board on request. `OnCreate` registers the scene with the root and puts the global fade up.
 * Later frames initialise the boards, show the main one and take the fade down. The switching
 * methods depend on a flag that `InitializeScene` sets, so calls that come too early are ignored.
 */
#include "frame/MainScene.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "frame/MainController.h"
#include "frame/extensions/Transform.h"
#include "frame/text/Labels.h"
#include "level/GameBoard.h"
#include "mainboard/MainBoard.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/AppsflyerProvider.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"
#include "ui/dialog/Fade.h"

namespace frame {

REGISTER_COMPONENT(MainScene);

void MainScene::Describe(Fields& fields) {
    fields("mainCamera", MainCamera);
    fields("farmCamera", FarmCamera);
    fields("farm", Farm);
    fields("mainBoard", MainBoard);
    fields("gameBoard", GameBoard);
    fields("dialogLayer", DialogLayer);
    fields("dialogFade", DialogFade);
    fields("globalFade", GlobalFade);
    fields("fpsCounter", FpsCounter);
    fields("fakeBanner", FakeBanner);
    fields("info", Info);
    fields("canvas", Canvas);
}

void MainScene::OnCreate() {
    Root().SetMainScene(*this);
    FpsCounter->SetActive(false);
    FakeBanner->SetActive(false);
    Info->GetNode().SetActive(false);
    MainCamera->SetOrthographicSize(Root().CameraSize);
    FarmCamera->SetOrthographicSize(Root().CameraSize);
    DialogFade->Init();
    GlobalFade->Init();
    GlobalFade->EnableFade(1, 0, 0);
    services::AppsflyerProvider::AppLogin();
}

// Counts 1 to 14 ask the engine to skip ahead. The boards are initialised at 5, the main board is
// shown at 10 and the fade is lifted at 15. Step 5 must come before step 10, or `EnableMainBoard`
// would return without doing anything.
void MainScene::Update() {
    // The counter stops at 101, so it cannot overflow in a long session.
    if (_updateCnt > 100) return;
    ++_updateCnt;
    if (_updateCnt == 5) InitializeScene();
    if (_updateCnt == 10) EnableMainBoard(false, 0);
    if (_updateCnt < 15) Engine::SkipAhead();
    if (_updateCnt == 15) GlobalFade->DisableFade(1, 0);
}

void MainScene::InitializeScene() {
    // Measured once. `GetLocalPositionOffScreenByDirection` relies on this stored size, so its
    // results mean nothing before this step.
    SizeScene = Canvas->Size();
    SizeDialogLayer = DialogLayer->Size();
    CheckNeedEnableBanner();
    MainBoard->Init();
    MainBoard->OnDisableBoard(false);
    GameBoard->Init();
    GameBoard->OnDisableBoard(false);
    // Set last, so a request to switch boards made during either `Init` is still ignored.
    _wasSceneInitialize = true;
}

void MainScene::EnableMainBoard(bool smoothly, float delay) {
    if (!_wasSceneInitialize) return;
    const float hideTime = GameBoard->OnDisableBoard(smoothly);
    Resources::UnloadUnused();
    // The main board waits for the longer of the two times: with a delay of 0.2 and a hide time of
    // 0.5 it gets 0.5.
    MainBoard->OnEnableBoard(smoothly, std::max(delay, hideTime));
}

void MainScene::EnableGameBoard(bool smoothly, float delay) {
    if (!_wasSceneInitialize) return;
    MainBoard->OnDisableBoard(smoothly);
    Resources::UnloadUnused();
    // Unlike the other direction, the hide time of the main board is not awaited and `delay` is
    // passed on as it is.
    GameBoard->OnEnableBoard(smoothly, delay);
}

void MainScene::CheckNeedEnableBanner() {
    state::User& user = Root().User();
    if (Root().GameSettings().EnableAdvertisingBanner && user.MoneyBox().IsAvailable() &&
        user.Data().moneyBox.enableBanner && !Root().AdvertisingManager().IsBannerShownNow()) {
        Root().AdvertisingManager().ShowBanner();
    }
}

Vec2 MainScene::GetLocalPositionOffScreenByDirection(const Node& obj, Vec2 direction) const {
    return GetLocalPositionOutside(Rect::Around(GetNode().Position(), SizeScene * GetNode().LocalScale()), obj,
                                   direction);
}

}  // namespace frame
