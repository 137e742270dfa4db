#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The game speaks the engine's words (Ref, Callback, Vec2, Node...) without a prefix.
// clang-format off
namespace frame { using namespace engine; }
namespace state { using namespace engine; }
namespace ui { using namespace engine; }
namespace level { using namespace engine; }
namespace mainboard { using namespace engine; }
namespace farm { using namespace engine; }
namespace dialogs { using namespace engine; }
namespace services { using namespace engine; }
namespace devtools { using namespace engine; }
// clang-format on
