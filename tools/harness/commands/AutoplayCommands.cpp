/*
 * Lets an AutoPlayer play the running game on command and reports what it met. Both commands go
 * through Play, which creates a new player each time, so the record covers that one command.
 */
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "harness/AutoPlayer.h"
#include "harness/Command.h"

namespace harness {

namespace {

void Play(Command& command, const std::function<bool(AutoPlayer&)>& play) {
    if (!command.Ready()) return;
    const auto firstFrame = engine::Time::FrameCount();
    AutoPlayer player(command.game);
    // A failure does not return early: the answer still tells how far the player came.
    if (!play(player)) command.Fail(player.Problem());

    const AutoPlayer::Record& record = player.GetRecord();
    command.answer.update({{"frames", engine::Time::FrameCount() - firstFrame},
                           {"wins", record.wins},
                           {"losses", record.losses},
                           {"waitsForHearts", record.waitsForHearts},
                           {"tutorials", record.tutorials},
                           {"dialogs", Json::array()}});
    for (const ui::TypeDialog type : record.dialogs) command.answer["dialogs"].push_back(engine::EnumName(type));
}

const Command::Registration autoplay("autoplay LEVEL", [](Command& command) {
    // A fraction is dropped, so 7.9 becomes 7. A bad argument yields 1 here, but Play then stops
    // at Ready.
    const auto level = static_cast<int>(command.Number(1, 1e6f));
    Play(command, [level](AutoPlayer& player) { return player.PlayToLevel(level); });
});

const Command::Registration settle("settle", [](Command& command) { Play(command, &AutoPlayer::Settle); });

}  // namespace

}  // namespace harness
