#pragma once

#include "engine/controls/Button.h"

namespace engine {

/// Fields: `on`, `mark` (a node shown only while on).
class Toggle final : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override;

    bool IsOn() const { return _on; }
    void SetOn(bool on, bool notify = true);

    Event<bool> OnValueChanged;

private:
    Ref<Node> _mark;
    bool _on = false;
};

}  // namespace engine
