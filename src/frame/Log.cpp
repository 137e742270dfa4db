/*
 * Sends both Assert overloads into one empty body, where execution simply continues.
 */
#include "frame/Log.h"

namespace frame {

void Log::Assert(std::string_view message) {
    Assert(nullptr, message);
}

void Log::Assert(const Object*, std::string_view) {}

}  // namespace frame
