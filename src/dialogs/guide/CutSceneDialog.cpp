/*
 * Plays a clip as soon as it is initialised and hides itself when the clip's length has passed or
 * the skip button is pressed. An animation event can uncover the farm before that: it removes the
 * skip button, lifts the fade and starts the scale effect of the current location, if there is
 * one.
 */
#include "engine/scene/Fields.h"
#include "farm/Farm.h"
#include "farm/locations/Location.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogsController.h"

namespace dialogs {

using frame::Root;

/// The opening scene. It closes at the end of its clip, or when skipped.
class CutSceneDialog final : public ui::Dialog {
public:
    void Describe(Fields& fields) override {
        Dialog::Describe(fields);
        fields("scene", _scene);
        fields("skipButton", _skipButton);
    }

    void Init() override {
        InitSizeScene();
        CloseOn(_skipButton->GetButton());
        StartCutScene();
    }

private:
    bool OnAnimationEvent(std::string_view name, std::string_view) override {
        if (name != "PlayScaleEffectFarm") return false;
        PlayScaleEffectFarm();
        return true;
    }

    /// On a narrow screen the picture fills the height and loses its sides.
    void InitSizeScene() {
        const Vec2 ratio = GetNode().Size() / _scene->Size();
        // For a node of 1000 by 2000 and a scene of 1000 by 1000 the ratios are 1 and 2, so the
        // scene is scaled by 2 and half of its width falls outside. With x at or above y the scale
        // is left alone.
        if (ratio.x < ratio.y) _scene->SetLocalScale(ratio.y);
    }

    void StartCutScene() {
        _animator->Play("start");
        DelayedCall(this, _animator->ClipLength("start"), [this] { Hide(true); });
    }

    void PlayScaleEffectFarm() {
        _skipButton->HideScale(true);
        Root().DialogsController().ForceDisableFade(0.5f, 0);
        if (farm::Location* location = farm::CurrentLocation()) location->PlayScaleEffect();
    }

    Ref<Node> _scene;
    Ref<ui::AnimatedButton> _skipButton;
};

REGISTER_COMPONENT(CutSceneDialog);

}  // namespace dialogs
