/*
 * Leads the player to the home screen's start button by borrowing it through a FocusTarget. Init
 * notes the button; once the dialog is shown the focus travels to it, and only then is it wired
 * and lifted into the dialog. Hide, StartLevel and OnDestroy give it back through Restore. Two
 * registered dialogs share this behaviour.
 */
#include "dialogs/tutorial/FocusTarget.h"
#include "engine/scene/Fields.h"
#include "frame/extensions/Animation.h"
#include "mainboard/MainBoard.h"
#include "mainboard/home/MainScreen.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/Fade.h"
#include "ui/dialog/SubDialog.h"

namespace dialogs {

/// Shows that stars come from levels, with a spotlight on the play button.
class PlayPromptDialog : public ui::Dialog {
public:
    void Describe(Fields& fields) override {
        Dialog::Describe(fields);
        fields("dialog", _dialog);
        fields("fade", _fade);
        fields("focus", _focus);
        fields("gamePlayOrderAnimator", _gamePlayOrderAnimator);
        fields("closeButton", _closeButton);
    }

    void Init() override {
        _fade->Init();
        _focus->Hide(false, 0, 0);
        _closeButton->HideScale(false);
        CloseOn(_closeButton->GetButton());
        _playButton.Set(mainboard::Home().StartLevelButton.Get());
    }

    bool Hide(bool needRemove) override {
        // Closing starts once; later calls answer true and change nothing.
        if (std::exchange(WillBeHide, true)) return true;
        _fade->DisableFade(0.3f, 0);
        _playButton.Restore();
        _focus->Hide(true, 0.2f, 0);
        // Drops the wait for the "show" animation, whose callback would start the blinking.
        _contentAnimationLtd.Cancel();
        _dialog->HideDialog(true, 0, {this, [this, needRemove] {
                                          _gamePlayOrderAnimator->Play("hided_stay");
                                          Dialog::Hide(needRemove);
                                      }});
        _closeButton->HideScale(true);
        return true;
    }

private:
    void OnShownComplete() override {
        // Hide may have begun before the opening ended, and the fade and focus would then work
        // against it.
        if (WillBeHide) return;
        _fade->EnableFade(0.7f, 0.5f, 0);
        ShowFocus();
        // Blinking waits for the animation to end. The first blink follows after 0.5 seconds, with
        // a period of 3.
        _contentAnimationLtd =
            frame::TriggerAndWait(*_gamePlayOrderAnimator, "show", {this, [this] { _playButton.Blink(3, 0.5f); }});
        _closeButton->ShowScale(true);
    }

    void ShowFocus() {
        // Without a start button the dialog still opens, only without the spotlight.
        if (!_playButton) return;
        const auto liftButton = [this] {
            _playButton.Wire({this, &PlayPromptDialog::StartLevel});
            _playButton.Lift(*this, *_root);
        };
        // The button is lifted when the focus arrives. Should Restore have run by then, liftButton
        // finds no target and does nothing.
        _focus->FocusToPosition(_playButton.GetNode().Position(), 250.f, true, false, 0.5f, 0, {this, liftButton});
    }

    void StartLevel() {
        // Back in its place first, so that it leaves with the rest of the home screen.
        _playButton.Restore();
        mainboard::TheBoard().PlayGame();
        Hide(true);
    }

    bool EmptyClickHandler() override { return Dialog::EmptyClickHandler() && Hide(true); }
    // Covers a destruction without Hide, when the lifted button would still sit under _root. After
    // a Hide there is nothing left to restore.
    void OnDestroy() override { _playButton.Restore(); }

    Ref<ui::SubDialog> _dialog;
    Ref<ui::Fade> _fade;
    Ref<ui::Focus> _focus;
    Ref<Animator> _gamePlayOrderAnimator;
    Ref<ui::AnimatedButton> _closeButton;
    FocusTarget _playButton;
    TweenSlot _contentAnimationLtd;
};

// The two differ only in their templates.
class PlayToBuildFarmDialog final : public PlayPromptDialog {};
class PlayToEarnStarsDialog final : public PlayPromptDialog {};

REGISTER_COMPONENT(PlayToBuildFarmDialog);
REGISTER_COMPONENT(PlayToEarnStarsDialog);

}  // namespace dialogs
