#pragma once

#include "engine/animation/Animator.h"
#include "ui/widgets/CanvasOwner.h"

namespace ui {

/// A flash of light. Field: `animator`.
class Blink final : public Component, public CanvasOwner {
public:
    void Describe(Fields& fields) override;

    void Play() { _animator->SetTrigger("show"); }

private:
    Ref<Animator> _animator;
};

}  // namespace ui
