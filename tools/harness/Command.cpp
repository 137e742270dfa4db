/*
 * Turns one line of text into a call of a registered handler and a JSON answer. Registration
 * objects put their handlers into a shared table, keyed by the first word of the usage text. Run
 * looks up the first word of the line there and gives the handler a Command, whose readers take
 * arguments from the left and note a failure in the answer.
 */
#include "harness/Command.h"

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"

namespace harness {

namespace {

struct Entry {
    std::string_view usage;
    void (*run)(Command&);
};

// A local static exists as soon as the first Registration needs it, whichever source file that one
// is in.
std::map<std::string_view, Entry>& Registry() {
    static std::map<std::string_view, Entry> commands;
    return commands;
}

const Command::Registration help("help", [](Command& command) {
    for (const auto& [name, entry] : Registry()) command.answer["commands"].push_back(entry.usage);
});

}  // namespace

Command::Registration::Registration(std::string_view usage, void (*run)(Command&)) {
    // "shot FILE [SCALE]" is stored under "shot". The key is a view, so the usage text must
    // outlive the table, as a literal does.
    Registry()[usage.substr(0, usage.find(' '))] = {usage, run};
}

Json Command::Run(Harness& game, std::string_view line) {
    Command command(game, engine::Trim(line));
    const auto found = command.HasMore() ? Registry().find(command.Word()) : Registry().end();
    if (found == Registry().end()) {
        command.Fail("unknown command; try help");
    } else {
        command._usage = found->second.usage;
        try {
            found->second.run(command);
        } catch (const engine::DeadReference& error) {
            command.Fail(error.what());
        }
    }
    return std::move(command.answer);
}

std::string_view Command::Word() {
    const std::string_view word = _arguments.substr(0, _arguments.find_first_of(" \t"));
    _arguments = engine::Trim(_arguments.substr(word.size()));
    if (word.empty()) FailUsage();
    return word;
}

float Command::Number(float min, float max) {
    const std::optional<float> number = engine::ParseNumber<float>(Word());
    if (number && *number >= min && *number <= max) return *number;
    FailUsage();
    // Still in range, so a handler can read on and ask Ready once at the end.
    return min;
}

Vec2 Command::Point() {
    constexpr float Limit = 1e6f;
    return engine::Screen::FromTopLeft({Number(-Limit, Limit), Number(-Limit, Limit)});
}

bool Command::Ready() {
    if (HasMore()) FailUsage();
    return answer["ok"];
}

void Command::Fail(std::string_view reason) {
    if (answer["ok"]) answer.update({{"ok", false}, {"error", reason}});
}

}  // namespace harness
