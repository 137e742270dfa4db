#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "frame/Vocabulary.h"

namespace dialogs::Other {

/// A mark on a cell of the season pass that comes and goes by its scale.
class ScaleWidget : public Component {
public:
    void SetShown(bool shown, bool smoothly, float time = 0, float delay = 0, Callback onComplete = {});
    void Show(bool smoothly, float time = 0, float delay = 0, Callback onComplete = {}) {
        SetShown(true, smoothly, time, delay, onComplete);
    }
    void Hide(bool smoothly, float time = 0, float delay = 0, Callback onComplete = {}) {
        SetShown(false, smoothly, time, delay, onComplete);
    }

protected:
    explicit ScaleWidget(Vec2 hiddenScale, Ease showEase = Ease::OutBack, Ease hideEase = Ease::InBack)
        : _hiddenScale(hiddenScale), _showEase(showEase), _hideEase(hideEase) {}

private:
    Vec2 _hiddenScale;
    Ease _showEase, _hideEase;
    TweenSlot _scaleLtd;
};

/// Only a picture: the whole prize is the button.
struct TakeButton final : ScaleWidget {
    TakeButton() : ScaleWidget({0, 1}) {}
};

struct Checker final : ScaleWidget {
    Checker() : ScaleWidget({0, 0}) {}
};

struct Lock final : ScaleWidget {
    Lock() : ScaleWidget({0, 0}) {}
};

/// Lies across a link that is still locked.
struct Separator final : ScaleWidget {
    Separator() : ScaleWidget({0, 1}, Ease::OutQuart, Ease::OutQuart) {}
};

}  // namespace dialogs::Other
