#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace engine {

/// An error is a defect of ours (a bad asset, a dead reference): scenario tests fail on any.
enum class LogLevel { Info, Warning, Error };

/// The engine log. It writes to standard error.
class Logger {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    /// Lines below this level reach `OnLine` only.
    static inline LogLevel PrintedLevel = LogLevel::Info;
    static inline Event<LogLevel, std::string_view> OnLine;
};

/// Runs one step or callback of the game, so that a dead reference in it is logged and costs only that step. `where`
/// is read only then, so that naming the node costs the frame's steps no visit to its memory.
template <class Where, class F>
void Guarded(const Where& where, F&& function) {
    try {
        function();
    } catch (const DeadReference& error) {
        Logger::Error(std::string(error.what()).append(" in ").append(where));
    }
}

}  // namespace engine
