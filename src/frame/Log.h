#pragma once

#include <fmt/core.h>

#include "engine/core/Logger.h"
#include "frame/Vocabulary.h"

namespace frame {

class Log {
public:
    template <class... Args>
    static void Message(fmt::format_string<Args...> format, Args&&... args) {
        Logger::Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Logger::Warning(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Marks a state that should not occur. It has no effect but to offer a place for a breakpoint.
    static void Assert(std::string_view message = {});
    static void Assert(const Object* context, std::string_view message = {});
};

}  // namespace frame
