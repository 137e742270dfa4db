/*
 * Prints a line if its level is high enough, then passes it to `OnLine` regardless.
 */
#include "engine/core/Logger.h"

#include <cstdio>

namespace engine {

void Logger::Write(LogLevel level, std::string_view line) {
    // Indexed by `LogLevel`, so the order must match.
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    if (level >= PrintedLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
    }
    OnLine(level, line);
}

}  // namespace engine
