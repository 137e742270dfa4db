/*
 * Lays the screens side by side in one wide container and passes notices on to them. It also works
 * out where the container must stand to show a given screen and how far it may move. Init must run
 * before those positions are asked for, since they derive from the widths it stores.
 */
#include "mainboard/screens/ScreensController.h"

#include "engine/controls/Layout.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "mainboard/home/MainScreen.h"
#include "mainboard/locations/LocationsScreen.h"
#include "mainboard/moregames/MoreGamesScreen.h"
#include "mainboard/settings/SettingsScreen.h"
#include "mainboard/store/StoreScreen.h"

namespace mainboard {

REGISTER_COMPONENT(ScreensController);

void ScreensController::Describe(Fields& fields) {
    fields("screenScroll", _screenScroll);
    fields("layout", _horizontalLayoutGroup);
    fields("container", Container);
    fields("moreGamesScreen", MoreGamesScreen);
    fields("storeScreen", StoreScreen);
    fields("mainScreen", MainScreen);
    fields("locationsScreen", LocationsScreen);
    fields("settingsScreen", SettingsScreen);
}

void ScreensController::Init() {
    const Vec2 size = GetNode().Size();
    ViewportWidth = size.x;
    // Five screens and the four gaps between them: a width of 1000 with gaps of 10 gives 5040.
    ScreenContainerWidth = size.x * CountScreens + _horizontalLayoutGroup->Spacing().x * (CountScreens - 1);
    Container->SetSizeDelta({ScreenContainerWidth, 0});
    // The screens get their final size before the layout is rebuilt, so that it places them by
    // that size.
    for (GameScreen* screen : Screens()) screen->Init(size.x, size.y);
    Scene::RebuildLayout();
}

std::array<GameScreen*, ScreensController::CountScreens> ScreensController::Screens() const {
    // This order serves for passing notices on and differs from ScreenId, so do not index it by a
    // screen id.
    return {&*MoreGamesScreen, &*MainScreen, &*LocationsScreen, &*SettingsScreen, &*StoreScreen};
}

void ScreensController::OnEnableBoard(bool smoothly, float delay) const {
    for (GameScreen* screen : Screens()) screen->OnEnableBoard(smoothly, delay);
}

void ScreensController::OnDisableBoard(bool smoothly) const {
    for (GameScreen* screen : Screens()) screen->OnDisableBoard(smoothly);
}

void ScreensController::OnStartScroll() const {
    for (GameScreen* screen : Screens()) screen->OnStartScroll();
}

void ScreensController::OnScroll() const {
    for (GameScreen* screen : Screens()) screen->OnScroll();
}

void ScreensController::OnEndScroll() const {
    for (GameScreen* screen : Screens()) screen->OnEndScroll();
}

float ScreensController::GetXPositionContainerByScreenId(int id) const {
    const float step = ScreenContainerWidth / CountScreens;
    // The middle screen rests at 0. With a step of 1000, id 0 gives 2000 and id 4 gives -2000.
    return (ScreenContainerWidth - step) / 2 - step * static_cast<float>(std::clamp(id, 0, CountScreens - 1));
}

float ScreensController::GetAvailableXPositionContainer(float x) const {
    // Half of what the view leaves uncovered: 5000 and 1000 allow -2000 to 2000.
    const float reach = (ScreenContainerWidth - ViewportWidth) / 2;
    return std::clamp(x, -reach, reach);
}

}  // namespace mainboard
