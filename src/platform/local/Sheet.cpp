/*
 * Fades a sheet in over the game and out again, in unscaled time, and destroys its node at the
 * end.
 */
#include "platform/local/Sheet.h"

#include "engine/animation/Tween.h"
#include "engine/controls/Input.h"
#include "engine/scene/Fields.h"

namespace platform {

using namespace engine;

namespace {

constexpr float FadeTime = 0.15f;

}  // namespace

void Sheet::Describe(Fields& fields) {
    fields("group", _group);
}

void Sheet::Open() {
    GetNode().KeepAcrossScenes();
    Input::SetModal(&GetNode());
    _group->SetAlpha(0);
    TweenAlpha(*_group, 1, FadeTime).Unscaled();
}

void Sheet::Close(Callback onGone) {
    if (std::exchange(_isClosing, true)) return;
    // Keeps the buttons from being clicked during the fade, when an answer has already been given.
    _group->SetBlocksRaycasts(false);
    TweenAlpha(*_group, 0, FadeTime).Unscaled().Then(this, [this, onGone] {
        GetNode().Destroy();
        onGone();
    });
}

}  // namespace platform
