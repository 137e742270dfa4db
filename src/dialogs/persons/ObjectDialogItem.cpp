/*
 * Scales a conversation's picture in and out when the base class asks for a change of state.
 */
#include "dialogs/persons/ObjectDialogItem.h"

#include "engine/scene/Fields.h"
#include "ui/widgets/Motion.h"

namespace dialogs {

REGISTER_COMPONENT(ObjectDialogItem);

void ObjectDialogItem::Describe(Fields& fields) {
    fields("miniatureImage", _miniatureImage);
}

void ObjectDialogItem::PlayShow(bool smoothly, float speed, float delay, const Callback& onComplete) {
    // The factor multiplies the time, so a smaller speed is quicker: 1 takes 0.3 and 0.5 takes
    // 0.15.
    _scaleLtd.Play(TweenScale(GetNode(), 1, speed * 0.3f).Delay(delay).Eased(Ease::OutExpo).Then(onComplete), smoothly);
}

void ObjectDialogItem::PlayHide(bool smoothly, const Callback& onComplete) {
    _scaleLtd.Play(ui::TweenPopOut(GetNode()).Then(onComplete), smoothly);
}

}  // namespace dialogs
