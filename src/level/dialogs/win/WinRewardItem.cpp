/*
 * Shows, hides and counts one reward slot. An animator, when set, takes over Show and Hide
 * completely, and the scale and alpha tweens are then left unused.
 */
#include "level/dialogs/win/WinRewardItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Sorting.h"

namespace level {

REGISTER_COMPONENT(WinRewardItem);

namespace {

constexpr float TweenTime = 0.4f;

}  // namespace

void WinRewardItem::Describe(Fields& fields) {
    fields("type", _type);
    fields("root", _root);
    fields("icon", _icon);
    fields.Optional("canvasGroup", _canvasGroup);
    fields.Optional("progressLabel", _progressLabel);
    fields.Optional("animator", _animator);
}

void WinRewardItem::Show(bool smoothly, Callback onComplete) {
    if (_animator) return PlayClip(smoothly ? "show" : "show_stay", smoothly, onComplete);
    TweenTo(1, Ease::OutBack, smoothly, onComplete);
}

void WinRewardItem::Hide(bool smoothly, Callback onComplete) {
    // The same clip plays either way; the flag only decides whether the callback waits for its
    // end.
    if (_animator) return PlayClip("hide", smoothly, onComplete);
    TweenTo(0, Ease::Linear, smoothly, onComplete);
}

void WinRewardItem::PlayClip(std::string_view clip, bool wait, const Callback& onComplete) {
    _animator->Play(clip);
    // Here the callback runs inside the call itself, before Show or Hide returns.
    if (!wait) return onComplete();
    DelayedCall(this, _animator->ClipLength(clip), onComplete);
}

void WinRewardItem::TweenTo(float value, Ease ease, bool smoothly, const Callback& onComplete) {
    if (_canvasGroup) _alphaLtd.Play(TweenAlpha(*_canvasGroup, value, TweenTime).Eased(ease), smoothly);
    // Only the scale tween reports completion, since a slot may have no canvas group. Both tweens
    // take the same time, so the alpha is done by then too.
    _scaleLtd.Play(TweenScale(*_root, value, TweenTime).Eased(ease).Then(onComplete), smoothly);
}

void WinRewardItem::SetCount(int count, bool smoothly, Callback onComplete, Callback onUpdate) {
    if (!_progressLabel) return;
    _progressLabel->SetProgress(count, smoothly, TweenTime, 0, "", onComplete, onUpdate, Ease::InCubic);
}

}  // namespace level
