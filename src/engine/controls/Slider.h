#pragma once

#include "engine/controls/Button.h"

namespace engine {

/// A horizontal slider. Fields: `min`, `max`, `value`, `wholeNumbers`, `fill` and `handle` (nodes whose anchors follow
/// the value). With `interactable="false"` it is a bar.
class Slider final : public Selectable, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);

    Event<float> OnValueChanged;

private:
    Ref<Node> _fill, _handle;
    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace engine
