#pragma once

#include "engine/animation/Animator.h"
#include "farm/animals/NamePool.h"
#include "frame/Vocabulary.h"

namespace farm {

/// Fires one of an animator's triggers every `minTime` to `maxTime` whole seconds, the latter excluded.
class ChangerAnimationOverTime final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { DrawWait(); }

private:
    void Update() override;
    void DrawWait();

    Ref<Animator> _animator;
    NamePool _triggers;
    int _minTime = 0, _maxTime = 0;
    float _timeToChange = 0;
};

}  // namespace farm
