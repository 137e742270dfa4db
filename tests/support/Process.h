#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace support {

/// The path of one of our programs, which are built beside the tests.
std::string BuiltProgram(std::string_view name);

/// Polls in real time; false when the time ran out.
bool Eventually(const std::function<bool()>& condition, int timeoutSeconds = 120);

/// A child process. One that still runs is ended with this object.
class Process {
public:
    explicit Process(std::vector<std::string> commandLine, std::string_view input = {});
    ~Process();

    void Signal(int signal) const;
    /// Waits for the end. The exit code, or -1 when it crashed or would not end.
    int ExitCode();
    /// Waits for the end. The signal that caused it, or 0.
    int EndingSignal();
    std::string Output() const;
    std::string ErrorOutput() const;

private:
    TemporaryFolder _streams;
    pid_t _id = 0;
    std::optional<int> _status;
};

}  // namespace support
