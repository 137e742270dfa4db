/*
 * Binds the close button, the dialog's only field, so that pressing it closes the dialog.
 */
#include "devtools/panel/TestDialog.h"

#include "engine/scene/Fields.h"

namespace devtools {

REGISTER_COMPONENT(TestDialog);

void TestDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("closeButton", _closeButton);
}

void TestDialog::Init() {
    CloseOn(*_closeButton);
}

}  // namespace devtools
