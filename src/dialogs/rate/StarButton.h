#pragma once

#include "engine/animation/Tween.h"
#include "engine/controls/Button.h"
#include "frame/Vocabulary.h"

namespace dialogs {

/// One star of a rating. Fields: `button`, `fullObject` (the filled star, drawn over the empty one).
class StarButton final : public Component {
public:
    void Describe(Fields& fields) override;

    Button& GetButton() const { return *_button; }
    void Show(bool smoothly, float delay = 0, Callback onComplete = {});
    void Hide(bool smoothly, Callback onComplete = {});

private:
    Ref<Button> _button;
    Ref<Node> _fullObject;
    TweenSlot _scaleLtd;
};

}  // namespace dialogs
