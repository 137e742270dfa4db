/*
 * Flies a found object to a node in the dialog, lets it play its action there and then offers the
 * continue button. Each step is started by the completion of the one before, and the last sets
 * _actionFoundObjectComplete, without which Close does nothing. Hide lets the object play its own
 * hiding and finishes the dialog with it.
 */
#include "dialogs/guide/ObjectFoundDialog.h"

#include "engine/scene/Fields.h"
#include "farm/objects/FoundObject.h"
#include "frame/CommonFunctions.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/items/GameItem.h"

namespace dialogs {

REGISTER_COMPONENT(ObjectFoundDialog);

void ObjectFoundDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("dummyToObject", _dummyToObject);
    fields("continueButton", _continueButton);
}

void ObjectFoundDialog::Init(farm::FoundObject& foundObject, Node* pointForBuildCurveFoundObject) {
    _foundObject = foundObject;
    _pointForBuildCurveFoundObject = pointForBuildCurveFoundObject;
    Bind(_continueButton->GetButton(), {this, &ObjectFoundDialog::Close});
    _continueButton->HideScale(false);
    foundObject.GameItem().SetParent(*_dummyToObject);
}

void ObjectFoundDialog::StartFlyObject() {
    ui::GameItem& item = _foundObject->GameItem();
    item.SetScale(1, 0.8f);
    item.SetAlpha(1, 0.16f);
    // The fade-in takes 0.16 and the flight waits just as long, so the object is fully opaque
    // before it moves. It arrives at 0.16 + 0.8 = 0.96, a little after it has reached full scale
    // at 0.8.
    item.MoveCurveToLocalPosition(BuildCurveForMove(), 0.8f, 0.16f, {this, &ObjectFoundDialog::OnFlyObjectComplete},
                                  Ease::InOutQuad);
}

// Works in the local space of _dummyToObject, the object's parent since Init; the flight ends at
// that node's origin.
std::array<Vec2, 4> ObjectFoundDialog::BuildCurveForMove() const {
    const Vec2 start = _foundObject->GameItem().GetNode().LocalPosition();
    if (!_pointForBuildCurveFoundObject) return frame::BuildFlyCurve(start, {}, -90, 0.2f);
    // Converted to the same local space as `start`, then used for both middle points of the curve.
    const Vec2 bend = _dummyToObject->ToLocal(_pointForBuildCurveFoundObject->Position());
    return {start, bend, bend, Vec2()};
}

void ObjectFoundDialog::OnFlyObjectComplete() {
    _foundObject->PlayActionAnimation({this, &ObjectFoundDialog::OnActionFoundObjectComplete});
}

void ObjectFoundDialog::OnActionFoundObjectComplete() {
    _actionFoundObjectComplete = true;
    _continueButton->ShowScale(true);
}

bool ObjectFoundDialog::EmptyClickHandler() {
    if (!Dialog::EmptyClickHandler()) return false;
    Close();
    return true;
}

void ObjectFoundDialog::Close() {
    if (_actionFoundObjectComplete) Hide(true);
}

bool ObjectFoundDialog::Hide(bool needRemove) {
    // Later calls answer true without hiding the object a second time.
    if (std::exchange(WillBeHide, true)) return true;
    _foundObject->Hide(true, 0.7f, FinishHiding(needRemove));
    return true;
}

}  // namespace dialogs
