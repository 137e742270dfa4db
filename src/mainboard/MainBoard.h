#pragma once

#include <map>
#include <string>

#include "frame/Board.h"
#include "ui/items/TypeItem.h"

namespace ui {
class AnimatedButton;
}

namespace mainboard {

class ScreensController;

class MainBoard : public frame::Board {
public:
    void OnEnableBoard(bool, float) override { IsEnable = true; }
    float OnDisableBoard(bool) override {
        IsEnable = false;
        return 0;
    }
    std::pair<Node*, ui::AnimatedButton*> GetDummyToFlyItem(ui::TypeItem) { return {&GetNode(), nullptr}; }
    void CheckNeedShowPeronDialogAfterTransition(float) {}
    void CheckLocationComplete(float) {}
    void CheckComingSoon() {}
    void OpenPlayToBuildFarm() {}
    void OpenPersonsDialog(const std::string&, float, Callback) {}

    Ref<mainboard::ScreensController> ScreensController;
};

}  // namespace mainboard
