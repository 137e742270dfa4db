#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace farm {

/// Spins `bone` by `speed` degrees a second between the clip events "StartRotationBone" and "StopRotationBone".
class RotationBone final : public Component {
public:
    void Describe(Fields& fields) override;
    bool OnAnimationEvent(std::string_view name, std::string_view argument) override;

private:
    void Update() override;

    Ref<Node> _bone;
    float _speed = 0;
    bool _isRotation = false;
};

}  // namespace farm
