/*
 * Wraps the dialog's showing and hiding around its panel: the panel opens only after the dialog is
 * shown, and the dialog finishes hiding only when the panel has collapsed.
 */
#include "ui/dialog/PanelDialog.h"

#include "engine/scene/Fields.h"

namespace ui {

void PanelDialog::Describe(Fields& fields) {
    // Set before the base reads its fields, so that a template can still choose otherwise.
    _showInfo._type = _hideInfo._type = TypeVisualization::Immediate;
    Dialog::Describe(fields);
    _dialog = GetNode().GetInChildren<SubDialog>();
    fields.Optional("dialog", _dialog);
    fields.Optional("closeButton", _closeButton);
    if (!_dialog) fields.Report("has no panel");
}

void PanelDialog::OnCreate() {
    Dialog::OnCreate();
    _dialog->HideDialog(false);
    if (_closeButton) Bind(*_closeButton, {this, &PanelDialog::OnCloseButton});
}

void PanelDialog::OnShownComplete() {
    // A Hide during the showing leaves the panel collapsed.
    if (!WillBeHide) _dialog->ShowDialog({this, &PanelDialog::OnPanelOpened});
}

bool PanelDialog::Hide(bool needRemove) {
    if (std::exchange(WillBeHide, true)) return false;
    OnPanelClosing();
    _dialog->HideDialog(true, 0, FinishHiding(needRemove));
    return true;
}

}  // namespace ui
