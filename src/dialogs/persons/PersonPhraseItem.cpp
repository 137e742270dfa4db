/*
 * Builds a speech bubble with name, portrait and text, and animates it in and out. Create prepares
 * it in a set order: containers, portrait, side, hidden state and then sorting, which reaches the
 * portrait because it exists by then. A bubble on the right is the left one turned by 180 degrees,
 * with its texts mirrored back by TextScale. Separate tween slots hold the message's scale, the
 * bubble's height, and the timed clip or sideways slide that carries the callback.
 */
#include "dialogs/persons/PersonPhraseItem.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "state/settings/PersonDialogSettings.h"
#include "ui/dialog/Dialog.h"

namespace dialogs {

using state::PersonDialogSettings;

REGISTER_COMPONENT(PersonPhraseItem);

PersonPhraseItem* PersonPhraseItem::Create(NamePerson speaker, bool left, Node& parent, const ui::Dialog& dialog) {
    const auto colour = PersonDialogSettings::GetColorBoobleByPersonName(speaker);
    auto* bubble =
        Prefab(fmt::format("Prefabs/Dialogs/PersonsDialog/Phrase{}", colour)).Instantiate<PersonPhraseItem>(parent);
    if (!bubble) return nullptr;
    bubble->Init();
    bubble->SetAvatar(speaker);
    bubble->SetOrientation(left);
    // An entry counts as shown from the start. Without this call the first Show would complete at
    // once and play nothing.
    bubble->Hide(false);
    bubble->SetSortingLayerAndOrder(dialog.GetSortingLayer(), dialog.GetSortingOrder() + 5);
    return bubble;
}

void PersonPhraseItem::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("root", _root);
    fields("headerLabel", _headerLabel);
    fields("messageLabel", _messageLabel);
    fields("avatarDummy", _avatarDummy);
    fields("animator", _animator);
    fields("rectSizeContainer", _rectSizeContainer);
    fields("textSizeContainer", _textSizeContainer);
}

void PersonPhraseItem::Init() {
    _rectSizeContainer->Init();
    _textSizeContainer->Init();
}

void PersonPhraseItem::SetAvatar(NamePerson name) {
    _avatarPerson = AvatarPerson::Create(name, *_avatarDummy);
    // Without a portrait the name is not set either, and Speaker returns None.
    if (_avatarPerson) _headerLabel->SetText(frame::Tr(PersonDialogSettings::GetTextIdNameByNamePerson(name)));
}

void PersonPhraseItem::SetEmotionsPerson(EmotionsPerson emotion) {
    if (_avatarPerson) _avatarPerson->SetEmotionsPerson(emotion);
}

void PersonPhraseItem::SetOrientation(bool left) {
    // Must be set before the labels are scaled, because TextScale reads it.
    _isLeftOrientation = left;
    _root->SetLocalRotationY(left ? 0 : 180);
    _headerLabel->GetNode().SetLocalScale(TextScale());
    _messageLabel->GetNode().SetLocalScale(TextScale());
}

void PersonPhraseItem::SetMessageLabel(int textId, bool smoothly) {
    SetMessageLabel(smoothly, frame::Tr(textId));
}

void PersonPhraseItem::SetMessageLabel(bool smoothly, const std::string& text) {
    Node& label = _messageLabel->GetNode();
    const auto swapText = [this, &label, smoothly, text] {
        _messageLabel->SetText(text);
        UpdateSizeItem(smoothly, 0.2f);
        _scaleMessageLtd.Play(TweenScale(label, TextScale(), 0.2f).Eased(Ease::OutBack), smoothly);
    };
    // The label shrinks to a fifth, gets its new text while small, and then grows back. In a
    // mirrored bubble the goal is {-0.2, 0.2}; keeping the sign means that the text does not flip
    // over on the way.
    _scaleMessageLtd.Play(TweenScale(label, TextScale() * 0.2f, 0.2f).Eased(Ease::InBack).Then(this, swapText),
                          smoothly);
}

void PersonPhraseItem::UpdateSizeItem(bool smoothly, float time, float delay) {
    _textSizeContainer->UpdateSizeContainer(false);
    _rectSizeContainer->UpdateSizeContainer(smoothly, time, delay);
}

void PersonPhraseItem::SetReadState() {
    // The exchange lets only the first call through, so the portrait is slowed down once however
    // often the phrase is marked as read.
    if (!std::exchange(_isRead, true) && _avatarPerson) _avatarPerson->StopAnimation();
}

void PersonPhraseItem::SetSortingLayer(std::string_view layer) {
    CanvasOwner::SetSortingLayer(layer);
    if (_avatarPerson) _avatarPerson->SetSortingLayer(layer);
}

void PersonPhraseItem::SetSortingOrder(int order) {
    CanvasOwner::SetSortingOrder(order);
    if (_avatarPerson) _avatarPerson->SetSortingOrder(order + 5);
}

void PersonPhraseItem::PlayShow(bool smoothly, float speed, float delay, const Callback& onComplete) {
    // Speeds up the clip when the showing is shortened: a speed of 1 gives 1, 0.5 gives 3 and 0
    // gives 5. The clamp keeps larger values from going below 1.
    _animator->SetSpeed(5 - 4 * Clamp01(speed));
    _showLtd.Play(TweenScaleY(GetNode(), 1, speed * 0.3f).Delay(delay).Eased(Ease::OutBack), smoothly);
    const auto playClip = [this] { _animator->Play("show"); };
    const auto finish = [this, onComplete] {
        // Undoes the faster pace set above, so that later clips run at normal speed.
        _animator->SetSpeed(1);
        onComplete();
    };
    // The callback depends on this timer and not on the scale tween. The clip is started from
    // OnStart so that it waits for the delay as well.
    _animationLtd.Play(DelayedCall(this, _animator->ClipLength("show"), finish).Delay(delay).OnStart({this, playClip}),
                       smoothly);
}

void PersonPhraseItem::PlayHide(bool smoothly, const Callback& onComplete) {
    // Drops a showing that is still under way, so that its clip and callback do not come in after
    // the hiding has begun.
    _animationLtd.Cancel();
    _showLtd.Play(TweenScaleY(GetNode(), 0, 0.3f).Eased(Ease::InBack), smoothly);
    if (smoothly) {
        _animator->SetTrigger("hide");
        // The callback goes with the slide, whose 0.4 outlasts the 0.3 of the flattening.
        return HideScreenBorder(0.4f, onComplete);
    }
    _animator->Play("hided");
    onComplete();
}

void PersonPhraseItem::HideScreenBorder(float time, const Callback& onComplete) {
    // Half the layer plus half the bubble. With a layer 1000 wide and a root 300 wide this is 650,
    // so a left bubble moves to -650 and a right one to 650, just past the edge when measured from
    // the layer's centre.
    const float away = (frame::Root().MainScene().SizeDialogLayer.x + _root->Size().x) / 2;
    _animationLtd =
        TweenMoveLocalX(*_root, _isLeftOrientation ? -away : away, time).Eased(Ease::InBack).Then(onComplete);
}

}  // namespace dialogs
