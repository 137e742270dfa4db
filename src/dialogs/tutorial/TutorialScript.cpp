/*
 * Picks a tutorial's script by asking the level, home and dialog factories in turn, and holds the
 * steps that scripts share. A name that none of them knows gets the base script.
 */
#include "dialogs/tutorial/TutorialScript.h"

#include "dialogs/tutorial/scripts/Scripts.h"
#include "engine/core/Screen.h"

namespace dialogs {

std::unique_ptr<TutorialScript> TutorialScript::Create(std::string_view name, TutorialDialog& dialog) {
    for (const auto create : {CreateLevelScript, CreateHomeScript, CreateDialogScript}) {
        if (auto script = create(name, dialog)) return script;
    }
    return std::make_unique<TutorialScript>(dialog);
}

// Null is accepted: the flag is set all the same, so IsStuck turns true and the dialog closes
// itself.
void TutorialScript::Aim(Component* target) {
    _target.Set(target);
    _needsTarget = true;
}

void TutorialScript::ReleaseTarget() {
    _target.Restore();
    _needsTarget = false;
}

void TutorialScript::Spotlight(Vec2 size, Callback onOpen, Vec2 offset, float time) {
    if (!_target) return;
    const auto opened = [this, onOpen] {
        // Another dialog may have sent the target off the screen, where it is as good as gone.
        _target&& Screen::Bounds().Contains(_target.GetNode().Position()) ? onOpen() : CloseThen({});
    };
    _dialog.GetFocus().FocusToPosition(_target.GetNode().Position() + offset, size, true, false, time, 0,
                                       {this, opened});
}

void TutorialScript::CloseThen(Callback next) {
    // Subscribed before Hide, so that `next` is not missed if the hiding ends at once.
    _dialog.OnHideComplete.Subscribe(next);
    _dialog.Hide(true);
}

}  // namespace dialogs
