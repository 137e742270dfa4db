/*
 * Shows a person's phrase and a continue button in turn, and takes them away again on closing. The
 * sub-dialog opens first, then the phrase, then the button; only at that point does _showComplete
 * let Close through, so earlier taps have no effect. When no phrase item was created, its step is
 * left out and the chain goes straight on, both on showing and on hiding.
 */
#include "dialogs/guide/ComingSoonDialog.h"

#include "dialogs/persons/PersonPhraseItem.h"
#include "engine/scene/Fields.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/SubDialog.h"

namespace dialogs {

REGISTER_COMPONENT(ComingSoonDialog);

void ComingSoonDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("dialog", _dialog);
    fields("dummyToPhrase", _dummyToPhrase);
    fields("continueButton", _continueButton);
}

void ComingSoonDialog::Init() {
    Bind(_continueButton->GetButton(), {this, &ComingSoonDialog::Close});
    _continueButton->HideScale(false);
    _personPhraseItem = PersonPhraseItem::Create(NamePerson::Ruderu, true, *_dummyToPhrase, *this);
    if (_personPhraseItem) {
        _personPhraseItem->SetEmotionsPerson(EmotionsPerson::normal);
        _personPhraseItem->SetMessageLabel(90, false);
    }
    _dialog->HideDialog(false);
}

void ComingSoonDialog::OnShownComplete() {
    const Callback showButton(this, [this] {
        _continueButton->ShowScale(true);
        _showComplete = true;
    });
    _dialog->ShowDialog({this, [this, showButton] {
                             _personPhraseItem ? _personPhraseItem->Show(true, 1, 0, showButton) : showButton();
                         }});
}

bool ComingSoonDialog::EmptyClickHandler() {
    if (!Dialog::EmptyClickHandler()) return false;
    Close();
    return true;
}

void ComingSoonDialog::Close() {
    if (_showComplete) Hide(true);
}

bool ComingSoonDialog::Hide(bool needRemove) {
    // A repeated call reports success but does not start the closing again.
    if (std::exchange(WillBeHide, true)) return true;
    // Runs once the phrase has left. The button and the sub-dialog then go together, and
    // FinishHiding is passed on as the last step.
    const Callback collapse(this, [this, needRemove] {
        _continueButton->HideScale(true);
        _dialog->HideDialog(true, 0, FinishHiding(needRemove));
    });
    _personPhraseItem ? _personPhraseItem->Hide(true, collapse) : collapse();
    return true;
}

}  // namespace dialogs
