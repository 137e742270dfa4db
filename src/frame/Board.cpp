/*
 * Lets a board take keys only while it is enabled, input is not being ignored and no dialog is
 * open.
 */
#include "frame/Board.h"

#include "frame/MainController.h"
#include "ui/dialog/DialogsController.h"

namespace frame {

bool Board::KeyPressHandler() {
    return IsEnable && IgnoreTimeLeft() <= 0 && Root().DialogsController().GetCountDialogs() <= 0;
}

}  // namespace frame
