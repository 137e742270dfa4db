#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace frame {

/// What the notch or the banner takes from the top of the screen.
float HeightLostAtTop();
/// Shortens a container by that much. It must be stretched, with its pivot at the bottom.
Tween TweenIntoSafeArea(Node& container);
/// Does so now, and after every change.
void KeepInSafeArea(Node& container);

}  // namespace frame
