/*
 * Runs child programs whose standard streams are files in a temporary folder, so neither side
 * blocks on a full pipe and output can be read while the child runs. The constructor starts the
 * child, and ExitCode collects its status into _status. The other methods that deal with the child
 * go by that field to know whether it is still there.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/Files.h"

namespace support {

std::string BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition, int timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

Process::Process(std::vector<std::string> commandLine, std::string_view input) {
    _streams.Write("in", input);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (_streams / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (_streams / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (_streams / "err").c_str(), O_WRONLY | O_CREAT, 0600);

    std::vector<char*> arguments;
    for (std::string& argument : commandLine) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&_id, arguments[0], &streams, nullptr, arguments.data(), environ) != 0) {
        ADD_FAILURE() << "Cannot start " << commandLine[0];
        // Marks the child as gone, so that Signal does not call kill with an _id of 0, which would
        // reach the tests' own process group. The value reads as neither an exit nor a signal.
        _status = -1;
    }
    posix_spawn_file_actions_destroy(&streams);
}

Process::~Process() {
    Signal(SIGTERM);
    // Gives the child up to the 120 seconds of Eventually to end before it is killed.
    ExitCode();
    Signal(SIGKILL);
}

void Process::Signal(int signal) const {
    // The number of a collected child may already belong to another process.
    if (!_status) kill(_id, signal);
}

int Process::ExitCode() {
    int status = 0;
    // waitpid yields the status just once, so it is kept. After a timeout _status stays empty and
    // a later call waits again.
    if (!_status && Eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; })) _status = status;
    return _status && WIFEXITED(*_status) ? WEXITSTATUS(*_status) : -1;
}

int Process::EndingSignal() {
    ExitCode();
    return _status && WIFSIGNALED(*_status) ? WTERMSIG(*_status) : 0;
}

std::string Process::Output() const {
    return platform::ReadFile(_streams / "out").value_or("");
}

std::string Process::ErrorOutput() const {
    return platform::ReadFile(_streams / "err").value_or("");
}

}  // namespace support
