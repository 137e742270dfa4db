#pragma once

#include "engine/controls/Button.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/SubDialog.h"

namespace ui {

/// The usual dialog: a panel that starts collapsed, pops open once the dialog is shown and collapses before it hides.
/// Fields: `dialog` (the panel; the first one found when absent) and `closeButton` (optional).
/// Unless its template says otherwise the dialog itself comes and goes at once, so that only the panel moves.
class PanelDialog : public Dialog {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// Refused once the dialog is on its way out.
    bool Hide(bool needRemove = true) override;

protected:
    void OnShownComplete() override;

    virtual void OnPanelOpened() {}
    /// The panel is about to collapse; the dialog still counts as open.
    virtual void OnPanelClosing() {}
    virtual void OnCloseButton() { Hide(true); }

    Ref<SubDialog> _dialog;
    Ref<Button> _closeButton;
};

}  // namespace ui
