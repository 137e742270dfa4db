/*
 * Turns a bone on each update while a flag, switched by two animation events, is set.
 */
#include "farm/animals/RotationBone.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace farm {

REGISTER_COMPONENT(RotationBone);

void RotationBone::Describe(Fields& fields) {
    fields("bone", _bone);
    fields("speed", _speed);
}

bool RotationBone::OnAnimationEvent(std::string_view name, std::string_view) {
    const bool starts = name == "StartRotationBone";
    if (!starts && name != "StopRotationBone") return false;
    _isRotation = starts;
    return true;
}

void RotationBone::Update() {
    // Scaling by frame time keeps the pace independent of the frame rate: speed 90 adds 45 degrees
    // in half a second.
    if (_isRotation) _bone->SetLocalRotation(_bone->LocalRotation() + _speed * Time::Delta());
}

}  // namespace farm
