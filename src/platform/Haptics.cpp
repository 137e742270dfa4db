/*
 * Reports each pattern by its enum name under "haptics" and does nothing else.
 */
#include "platform/Haptics.h"

#include "engine/core/Enum.h"
#include "platform/Activity.h"

namespace platform {

void Haptics::Play(HapticPattern pattern) {
    OnActivity({"haptics", std::string(engine::EnumName(pattern))});
}

}  // namespace platform
