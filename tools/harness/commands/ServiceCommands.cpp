/*
 * Registers the commands that set how the ads and the store behave, each turning a word of the
 * line into a setting for the game.
 */
#include "engine/core/Enum.h"
#include "harness/Command.h"

namespace harness {

namespace {

const Command::Registration ads("ads ready|none|fail", [](Command& command) {
    const auto supply = engine::ParseEnum<platform::AdSupply>(command.Word());
    if (!supply) command.FailUsage();
    // The dereference relies on Ready() being false after FailUsage(), as supply is then empty.
    if (command.Ready()) command.game.SetAds(*supply);
});

const Command::Registration store("store ready|down|slow SECONDS", [](Command& command) {
    const std::string_view word = command.Word();
    platform::StoreCondition condition{.isDown = word == "down"};
    // Only this word takes a second argument; "ready" passes the condition on with its defaults.
    if (word == "slow") {
        condition.delay = command.Seconds();
    } else if (word != "ready" && word != "down") {
        command.FailUsage();
    }
    if (command.Ready()) command.game.SetStore(condition);
});

}  // namespace

}  // namespace harness
