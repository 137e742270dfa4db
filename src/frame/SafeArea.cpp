#include "frame/SafeArea.h"

#include "engine/animation/Tween.h"
#include "engine/core/Screen.h"
#include "frame/MainController.h"

namespace frame {

void KeepInSafeArea(Node& container) {
    const auto fit = [&container, resizing = std::make_shared<TweenSlot>()](bool smoothly) {
        resizing->Play(TweenSizeY(container, Root().HeightSafeArea - Screen::Height(), 0.3f), smoothly);
    };
    fit(false);
    Root().OnChangeSafeArea.Subscribe(&container, fit);
}

}  // namespace frame
