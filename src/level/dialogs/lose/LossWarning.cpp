/*
 * Builds a character's warning from prefabs and moves it in and out. Set-up goes portrait first,
 * then expression and sorting, since those calls skip a portrait that does not exist. Show and
 * Hide share one flag, so a repeated call does nothing, and each cancels the animation that the
 * other left waiting.
 */
#include "level/dialogs/lose/LossWarning.h"

#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "frame/extensions/Animation.h"
#include "state/settings/PersonDialogSettings.h"

namespace level {

REGISTER_COMPONENT(LossWarning);

void LossWarning::Describe(Fields& fields) {
    DescribeCanvas(fields, GetNode());
    fields("root", _root);
    fields("headerLabel", _headerLabel);
    fields("countainerToItems", _countainerToItems);
    fields("avatarDummy", _avatarDummy);
    fields("animator", _animator);
}

void LossWarning::SetAvatar(dialogs::NamePerson namePerson) {
    AvatarPerson = dialogs::AvatarPerson::Create(namePerson, *_avatarDummy);
    // Without a portrait the header keeps the text it had.
    if (!AvatarPerson) return;
    _headerLabel->SetText(frame::Tr(state::PersonDialogSettings::GetTextIdNameByNamePerson(namePerson)));
}

void LossWarning::SetEmotionsPerson(dialogs::EmotionsPerson emotionsPerson) {
    if (AvatarPerson) AvatarPerson->SetEmotionsPerson(emotionsPerson);
}

void LossWarning::SetLoss(TypeLoss typeLoss, int count) {
    // The enumerator's name is part of the path: Heart loads Prefabs/Dialogs/Lose/Items/Heart, so
    // renaming one means renaming its prefab. A count of 2 is shown as "x2", and a prefab that
    // gives no item adds no line.
    const Prefab line(fmt::format("Prefabs/Dialogs/Lose/Items/{}", EnumName(typeLoss)));
    if (auto* item = line.Instantiate<LossItem>(*_countainerToItems)) item->SetCountLabel(fmt::format("x{}", count));
}

void LossWarning::SetSortingLayer(std::string_view layer) {
    CanvasOwner::SetSortingLayer(layer);
    if (AvatarPerson) AvatarPerson->SetSortingLayer(layer);
}

void LossWarning::SetSortingOrder(int order) {
    CanvasOwner::SetSortingOrder(order);
    if (AvatarPerson) AvatarPerson->SetSortingOrder(order + 5);
}

void LossWarning::Show(bool smoothly, float speed, float delay, Callback onComplete) {
    if (std::exchange(IsShowNow, true)) return;
    _animationLtd.Cancel();
    // A `speed` of 1 plays at the normal rate, 0.5 at 3 times and 0 at 5 times. The scaling below
    // shortens with it: 0.3, 0.15 and 0.
    _animator->SetSpeed(5 - 4 * Clamp01(speed));
    _showLtd.Play(TweenScaleY(GetNode(), 1, speed * 0.3f).Delay(delay).Eased(Ease::OutBack), smoothly);
    if (!smoothly) {
        _animator->Play("show");
        return onComplete();
    }
    const auto finish = [this, onComplete] {
        _animator->SetSpeed(1);
        onComplete();
    };
    // The slot holds the delay first and the animation wait after it, so one Cancel stops
    // whichever is pending. A Show cut off by Hide therefore never calls `onComplete`.
    _animationLtd = DelayedCall(this, delay, [this, finish] {
        _animationLtd = frame::TriggerAndWait(*_animator, "show", {this, finish});
    });
}

void LossWarning::Hide(bool smoothly, Callback onComplete) {
    if (!std::exchange(IsShowNow, false)) return;
    _animationLtd.Cancel();
    _showLtd.Play(TweenScaleY(GetNode(), 0, 0.3f).Eased(Ease::InBack), smoothly);
    if (!smoothly) {
        _animator->Play("hided");
        return onComplete();
    }
    _animator->SetTrigger("hide");
    // The slide takes 0.4 and outlasts the 0.3 of the scaling, so `onComplete` comes when both are
    // over.
    HideScreenBorder(0.4f, onComplete);
}

void LossWarning::HideScreenBorder(float time, Callback onComplete) {
    // Half the layer plus half the root, to the left: a layer 1080 wide and a root 400 wide give
    // -740. With both centred on 0, the root's right edge ends at -540, just on the layer's edge.
    const float x = -(frame::Root().MainScene().SizeDialogLayer.x + _root->Size().x) / 2;
    TweenMoveLocalX(*_root, x, time).Eased(Ease::InBack).Then(onComplete);
}

}  // namespace level
