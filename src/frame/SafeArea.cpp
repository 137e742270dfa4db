/*
 * Fits containers below the lost top strip: with a screen height of 1920 and a safe height of
 * 1800, the size offset becomes -120.
 */
#include "frame/SafeArea.h"

#include "engine/core/Screen.h"
#include "frame/MainController.h"

namespace frame {

float HeightLostAtTop() {
    return Screen::Height() - Root().HeightSafeArea;
}

Tween TweenIntoSafeArea(Node& container) {
    return TweenSizeY(container, -HeightLostAtTop(), 0.3f);
}

void KeepInSafeArea(Node& container) {
    // The slot is shared so that copies of the callback control one tween.
    const auto fit = [&container, resizing = std::make_shared<TweenSlot>()](bool smoothly) {
        resizing->Play(TweenIntoSafeArea(container), smoothly);
    };
    fit(false);
    Root().OnChangeSafeArea.Subscribe(&container, fit);
}

}  // namespace frame
