#pragma once

#include "ui/dialog/Dialog.h"

namespace ui {
class AnimatedButton;
class SubDialog;
}  // namespace ui

namespace dialogs {

class PersonPhraseItem;

/// Tells a player who has finished the last location that more is to come.
class ComingSoonDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    bool Hide(bool needRemove = true) override;

private:
    void OnShownComplete() override;
    bool EmptyClickHandler() override;
    void Close();

    Ref<ui::SubDialog> _dialog;
    Ref<Node> _dummyToPhrase;
    Ref<ui::AnimatedButton> _continueButton;
    Ref<PersonPhraseItem> _personPhraseItem;
    bool _showComplete = false;
};

}  // namespace dialogs
