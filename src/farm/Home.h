#pragma once

#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "ui/dialog/DialogsController.h"

// The surroundings that the farm is shown in.
namespace farm {

using frame::Root;

inline mainboard::MainBoard& MainBoard() {
    return *Root().MainScene().MainBoard;
}

inline mainboard::MainScreen& HomeScreen() {
    return mainboard::Home();
}

inline bool IsDialogOpenOrQueued() {
    return Root().DialogsController().GetCountDialogs() > 0;
}

}  // namespace farm
