#pragma once

#include "ui/dialog/Dialog.h"

namespace ui {

/// Blocks the game while a purchase runs, but never for good.
class WaitDialog final : public Dialog {
public:
    bool Hide(bool needRemove = true) override { return !WillBeHide && Dialog::Hide(needRemove); }

private:
    void Update() override;

    float _waitTime = 15;
};

}  // namespace ui
