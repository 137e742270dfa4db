/*
 * Sets up the navigation bar, keeps the interface inside the safe area, and rewrites the level's
 * number whenever the user's level changes.
 */
#include "mainboard/navigation/MainBoardInterface.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "frame/MainController.h"
#include "frame/SafeArea.h"
#include "state/User.h"

namespace mainboard {

REGISTER_COMPONENT(MainBoardInterface);

void MainBoardInterface::Describe(Fields& fields) {
    fields("safeAreaContainer", _safeAreaContainer);
    fields("navigationBar", ScreensNavigationBar);
    fields("currentLevelLabel", _currentLevelLabel);
}

void MainBoardInterface::Init() {
    ScreensNavigationBar->Init();
    // The event below reports only later changes, so the label needs its first value here.
    UpdateLevelLabel();
    frame::Root().User().OnChangeLevel.Subscribe(this, &MainBoardInterface::UpdateLevelLabel);
    frame::KeepInSafeArea(*_safeAreaContainer);
}

void MainBoardInterface::UpdateLevelLabel() const {
    _currentLevelLabel->SetText(std::to_string(frame::Root().User().GetCurrentLevelId()));
}

}  // namespace mainboard
