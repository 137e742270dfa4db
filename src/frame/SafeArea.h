#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace frame {

/// From now on keeps a container clear of the notch and the banner. It must be stretched, with its pivot at the bottom.
void KeepInSafeArea(Node& container);

}  // namespace frame
