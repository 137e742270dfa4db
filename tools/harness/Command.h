#pragma once

#include <nlohmann/json.hpp>

#include "harness/Harness.h"

namespace harness {

using Json = nlohmann::ordered_json;

/// One line for the driver, with its answer in the making.
class Command {
public:
    /// Runs a line such as "tap 540 960". The answer always has "ok", and "error" when that is false.
    static Json Run(Harness& game, std::string_view line);

    /// Makes a command known. `usage` is its name and arguments, such as "shot FILE [SCALE]".
    struct Registration {
        Registration(std::string_view usage, void (*run)(Command&));
    };

    // These take the next argument. A missing or malformed one fails the command.
    std::string_view Word();
    float Number(float min, float max);
    float Seconds() { return Number(0, 1e9f); }
    /// Pixels from the top left, as a world point.
    Vec2 Point();
    /// All that is left of the line; may be empty.
    std::string_view Rest() { return std::exchange(_arguments, {}); }
    bool HasMore() const { return !_arguments.empty(); }

    /// To be asked before acting: true when every argument was read and was good.
    bool Ready();
    /// The first reason given stands.
    void Fail(std::string_view reason);
    void FailUsage() { Fail(std::string("usage: ").append(_usage)); }

    Harness& game;
    Json answer = {{"ok", true}};

private:
    Command(Harness& harness, std::string_view arguments) : game(harness), _arguments(arguments) {}

    std::string_view _arguments;
    std::string_view _usage;
};

}  // namespace harness
