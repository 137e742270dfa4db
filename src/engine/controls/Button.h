#pragma once

#include "engine/controls/HitArea.h"
#include "engine/controls/Input.h"

namespace engine {

class Graphic;

/// A control that a press selects. Fields: `interactable`, `target` (the graphic that stands for it).
class Selectable : public HitArea, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Null when it has none.
    Graphic* TargetGraphic() const { return _target.Get(); }

private:
    Ref<Graphic> _target;
    bool _interactable = true;
};

/// Has no looks and no tints of its own.
class Button final : public Selectable {
public:
    void OnPointerClick(const PointerEvent&) override;

    Event<> OnClick;
};

}  // namespace engine
