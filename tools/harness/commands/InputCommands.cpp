/*
 * Registers the commands that play the game's input: taps, drags, held fingers, keys, typed text
 * and the passing of time. Most handlers read their arguments in the order of the line and then
 * touch the game only once Ready() holds. The commands for a named control and for typed text take
 * the rest of the line as it stands and go without that check.
 */
#include "engine/core/Enum.h"
#include "harness/Command.h"
#include "harness/Inspection.h"

namespace harness {

namespace {

// Both members are template arguments, so each instantiation is a plain function that needs no
// captures. The argument is read before Ready() is asked, because the check has to come after the
// reading.
template <auto Read, auto Act>
void WithArgument(Command& command) {
    const auto argument = (command.*Read)();
    if (command.Ready()) (command.game.*Act)(argument);
}

const Command::Registration wait("wait SECONDS", WithArgument<&Command::Seconds, &Harness::Wait>);
const Command::Registration away("away SECONDS", WithArgument<&Command::Seconds, &Harness::Away>);
const Command::Registration restart("restart SECONDS_AWAY", WithArgument<&Command::Seconds, &Harness::Restart>);
const Command::Registration tap("tap X Y", WithArgument<&Command::Point, &Harness::Tap>);
const Command::Registration down("down X Y", WithArgument<&Command::Point, &Harness::Down>);
const Command::Registration move("move X Y", WithArgument<&Command::Point, &Harness::Move>);

const Command::Registration up("up", [](Command& command) {
    if (command.Ready()) command.game.Up();
});

const Command::Registration drag("drag X Y TO_X TO_Y [SECONDS]", [](Command& command) {
    // Declarators are initialised from left to right, so the first pair on the line becomes the
    // start of the drag.
    const Vec2 from = command.Point(), to = command.Point();
    const float seconds = command.HasMore() ? command.Seconds() : 0.25f;
    if (command.Ready()) command.game.Drag(from, to, seconds);
});

const Command::Registration tapControl("tap-control NAME", [](Command& command) {
    const std::string_view name = command.Rest();
    const std::optional<Control> control = FindControl(name);
    if (!control) return command.Fail(fmt::format("no control '{}' is within reach", name));
    command.answer["path"] = control->path;
    command.game.Tap(control->point);
});

const Command::Registration key("key escape|backquote|backspace|enter", [](Command& command) {
    // An unknown word falls back to Key::None, so the one test below rejects it together with a
    // literal None.
    const engine::Key pressed = engine::ParseEnum<engine::Key>(command.Word()).value_or(engine::Key::None);
    if (pressed == engine::Key::None) command.FailUsage();
    if (command.Ready()) command.game.PressKey(pressed);
});

const Command::Registration type("type TEXT", [](Command& command) { command.game.Type(std::string(command.Rest())); });

}  // namespace

}  // namespace harness
