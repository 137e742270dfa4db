/*
 * Spreads a number of objects evenly along an arc. Spoke gives the offset from the arc's centre,
 * and the two public methods turn it into a world or a local position.
 */
#include "frame/utilities/ObjectsOnCurve.h"

#include "engine/scene/Fields.h"

namespace frame {

REGISTER_COMPONENT(ObjectsOnCurve);

void ObjectsOnCurve::Describe(Fields& fields) {
    fields("radius", _radius);
    fields("stepAngle", _stepAngle);
    fields("direction", _direction);
    fields("centerPos", _centerPos);
}

Vec2 ObjectsOnCurve::GetGlobalPosition(int countObjects, int indexNumber) const {
    return GetNode().Position() + _centerPos + Spoke(countObjects, indexNumber) * GetNode().WorldScale().x;
}

Vec2 ObjectsOnCurve::GetLocalPosition(int countObjects, int indexNumber) const {
    // A dialog lays its items out while it is still collapsed.
    if (GetNode().World().IsDegenerate()) return _centerPos + Spoke(countObjects, indexNumber);
    return GetNode().ToLocal(GetGlobalPosition(countObjects, indexNumber));
}

Vec2 ObjectsOnCurve::Spoke(int countObjects, int indexNumber) const {
    // Steps are centred on zero: three objects get -1, 0 and 1, four get -1.5, -0.5, 0.5 and 1.5.
    // A single object sits on the direction itself, whatever its index.
    const float steps = countObjects > 1 ? static_cast<float>(2 * indexNumber - countObjects + 1) / 2 : 0;
    return Rotate({_radius, 0}, _direction + _stepAngle * steps);
}

}  // namespace frame
