#pragma once

#include "ui/buttons/AnimatedButton.h"

namespace ui {

/// Inherit it beside `Component` for a widget that is a button.
class ButtonParts {
public:
    Button& GetButton() const { return *_button; }
    AnimatedButton& GetAnimatedButton() const { return *_animatedButton; }

protected:
    /// Fields: `button` and `animatedButton`, on the same node when absent.
    void DescribeButton(Fields& fields);

    Ref<Button> _button;
    Ref<AnimatedButton> _animatedButton;
};

}  // namespace ui
