#pragma once

#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "ui/dialog/DialogsController.h"

// The surroundings that the farm is shown in.
namespace farm {

using frame::Root;
using mainboard::Home;
using mainboard::TheBoard;

inline bool IsDialogOpenOrQueued() {
    return Root().DialogsController().GetCountDialogs() > 0;
}

}  // namespace farm
