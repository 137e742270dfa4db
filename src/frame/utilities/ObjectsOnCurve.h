#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace frame {

/// Gives places along an arc, centred on `direction`. Fields: `radius`, `stepAngle`, `direction`, `centerPos`.
class ObjectsOnCurve final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 GetGlobalPosition(int countObjects, int indexNumber) const;
    Vec2 GetLocalPosition(int countObjects, int indexNumber) const;

private:
    Vec2 Spoke(int countObjects, int indexNumber) const;

    float _radius = 0, _stepAngle = 0, _direction = 0;
    Vec2 _centerPos;
};

}  // namespace frame
