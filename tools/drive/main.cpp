// Runs the game without a display: one command per line of input, one line of JSON per command.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Enum.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "harness/Command.h"
#include "platform/Files.h"

// NOLINTNEXTLINE(bugprone-exception-escape): the option parser throws only when it is set up wrongly.
int main(int argc, char** argv) {
    harness::Options options;
    // A reference into `options`, so what the parser stores here reaches Launch.
    platform::Device& device = options.device;
    std::string language = "english";
    std::array<int, 2> screen{1080, 1920};

    CLI::App app("Plays Orvanta by commands from standard input. The command \"help\" lists them.", "orvanta-drive");
    app.add_option("--data-dir", device.dataFolder, "Where the player's files live")->required();
    app.add_option("--seed", options.seed, "Seeds every random choice");
    // The delimiter splits "1080x1920" into the two numbers, and the range applies to both of
    // them.
    app.add_option("--screen", screen, "The device's screen")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(90, 8192));
    app.add_option("--safe-inset", device.safeInset, "Height lost to notches")->check(CLI::Range(0, 1000));
    app.add_option("--language", language)->check(CLI::IsMember({"english", "russian", "french", "german"}));
    app.add_option("--country", device.country, "Two letters")->capture_default_str();
    app.add_option("--device-id", device.id)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // The parser has already limited the names to four; the device's own default stands in if the
    // enum does not know one.
    device.language = engine::ParseEnum<platform::SystemLanguage>(language).value_or(device.language);
    device.country = engine::ToLower(device.country);
    options.screen = engine::Screen::SizeFor(engine::Vec2(screen[0], screen[1]));

    // Taken before the game touches the folder. As it is declared before `game`, it is released
    // after the game has been destroyed.
    const platform::FolderLock lock(device.dataFolder);
    if (!lock.Problem().empty()) {
        std::cerr << "orvanta-drive: " << lock.Problem() << '\n';
        return EXIT_FAILURE;
    }

    harness::Harness game;
    game.Launch(options);
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer, so a caller should not wait for one.
        if (engine::Trim(line).empty()) continue;
        const harness::Json answer = harness::Command::Run(game, line);
        // An indent of -1 keeps the answer on one line, and `replace` substitutes invalid UTF-8
        // where dump would otherwise throw. The flush lets a caller that waits for this answer
        // send its next command.
        std::cout << answer.dump(-1, ' ', false, harness::Json::error_handler_t::replace) << '\n' << std::flush;
    }
}
