#pragma once

#include "mainboard/store/StoreScreen.h"

namespace mainboard {

class ScreensController : public Object {
public:
    void ChangeScreenById(int, bool, bool) {}

    Ref<mainboard::StoreScreen> StoreScreen;
};

}  // namespace mainboard
