/*
 * Opens and collapses a panel by scaling its two axes with separate tweens.
 */
#include "ui/dialog/SubDialog.h"

#include "engine/scene/Fields.h"

namespace ui {

REGISTER_COMPONENT(SubDialog);

void SubDialog::Describe(Fields& fields) {
    _dialog = GetNode();
    fields.Optional("dialog", _dialog);
}

void SubDialog::ShowDialog(Callback onComplete) {
    _isShown = true;
    _scaleYDialogLtd = TweenScaleY(*_dialog, 1, 0.3f).Eased(Ease::OutBack);
    // The width takes 0.42 s against 0.3 s for the height, so it carries the callback.
    _scaleXDialogLtd = TweenScaleX(*_dialog, 1, 0.42f).Eased(Ease::OutBack).Then(onComplete);
}

void SubDialog::HideDialog(bool smoothly, float delay, Callback onComplete) {
    _isShown = false;
    _scaleXDialogLtd.Play(TweenScaleX(*_dialog, 0, 0.3f).Delay(delay).Eased(Ease::InBack), smoothly);
    // Starts 0.1 s late and takes 0.2 s, so both axes end together at delay + 0.3 s.
    _scaleYDialogLtd.Play(TweenScaleY(*_dialog, 0, 0.2f).Delay(delay + 0.1f).Eased(Ease::InBack).Then(onComplete),
                          smoothly);
}

}  // namespace ui
