#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace ui {

/// Sweeps a streak of light across its node. Fields: `glare`, `playOnAwake`, `speed` (seconds a sweep), `delay`.
class ButtonGlare final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void PlayGlare();

private:
    void Update() override;

    Ref<Node> _glareGameObject;
    bool _playOnAwake = false;
    float _speed = 0.5f;
    float _delay = 2;
    float _leftTimeToNextMove = 0;
};

}  // namespace ui
