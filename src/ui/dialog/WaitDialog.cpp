/*
 * Closes itself when its countdown ends; later frames call Hide again, which refuses repeats.
 */
#include "ui/dialog/WaitDialog.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(WaitDialog);

void WaitDialog::Update() {
    Dialog::Update();
    _waitTime -= Time::Delta();
    if (_waitTime <= 0) Hide(true);
}

}  // namespace ui
