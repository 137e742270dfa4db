/*
 * Runs the built game as a separate process and judges it from outside: by its exit code, its
 * error output, the pixels of a virtual display and the file it saves. A refused start has to end
 * by itself with a reason. The other tests wait for a pixel that proves the game has drawn, then
 * send clicks or a signal and expect exit code 0.
 */
#include <csignal>

#include "platform/Files.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using support::Eventually;
using support::Process;
using testing::HasSubstr;

struct ProgramTest : testing::Test {
    // The reason must be the whole error output: exactly one line break is allowed, so an
    // additional log line fails the test.
    static void ExpectRefusal(std::vector<std::string> commandLine, std::string_view reason) {
        Process game(std::move(commandLine));
        EXPECT_GT(game.ExitCode(), 0) << reason;
        EXPECT_THAT(game.ErrorOutput(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.ErrorOutput(), '\n'), 1) << game.ErrorOutput();
    }

    const std::string program = support::BuiltProgram("orvanta");
    const support::TemporaryFolder folder;
    const std::string dataOption = "--data-dir=" + (folder / "data").string();
};

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
    ExpectRefusal({program, "--fly"}, "--fly");
    ExpectRefusal({program, "--window", "0x0"}, "--window");
    ExpectRefusal({"env", "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", program, dataOption}, "no display");
    ExpectRefusal({"env", "SDL_VIDEODRIVER=dummy", program, dataOption}, "OpenGL ES 3");

    // Held by the test process itself until the test ends. It comes last because the launches
    // above use the same folder.
    const platform::FolderLock otherGame(folder / "data");
    ExpectRefusal({program, dataOption}, "already running");
}

TEST_F(ProgramTest, ClicksLandWhereThingsAreDrawnInAWindowOfAnyShape) {
    // A copy of the program finds the assets beside it: here, one switch in the top left corner.
    fs::copy(program, folder.Path());
    // The mark covers the whole switch, so a single pixel tells its state: red while off, green
    // while on.
    folder.Write("assets/Scenes/Loader.xml", R"(
        <Node name="Loader" stretch="all">
          <Image name="Switch" anchor="top-left" pivot="top-left" size="200 200" color="#ff0000">
            <Toggle on="false" mark="@Mark"/>
            <Image name="Mark" stretch="all" color="#00ff00"/>
          </Image>
        </Node>)");
    constexpr unsigned Off = 0xff0000, On = 0x00ff00;

    const support::VirtualDisplay display;
    Process game(display.On({folder / "orvanta", dataOption, "--window=270x480"}));
    // Asks again and again, as the window needs time to open and to redraw after a click.
    const auto shows = [&](glm::ivec2 point, unsigned color) {
        return Eventually([&] { return display.Pixel(point) == color; });
    };

    // The window opens in the middle of the display.
    ASSERT_TRUE(shows({210, 105}, Off)) << game.ErrorOutput();
    display.Xdotool("mousemove 210 105 click 1");
    ASSERT_TRUE(shows({210, 105}, On));

    // Bars of 140 pixels now stand on both sides.
    display.Xdotool("search --name Orvanta windowmove 0 0 windowsize 640 640");
    // The picture is now 640 - 2 * 140 = 360 pixels wide, so x = 170 lies 30 pixels inside it and
    // x = 130 in the left bar.
    ASSERT_TRUE(shows({170, 30}, On));
    EXPECT_EQ(display.Pixel({130, 30}), 0);
    display.Xdotool("mousemove 170 30 click 1");
    ASSERT_TRUE(shows({170, 30}, Off));

    game.Signal(SIGINT);
    EXPECT_EQ(game.ExitCode(), 0) << game.ErrorOutput();
}

TEST_F(ProgramTest, TheGameComesUpInItsWindowAndSavesWhenTerminated) {
    // A file that is missing counts as empty.
    const auto savedFile = [this] { return platform::ReadFile(folder / "data/prefs.json").value_or(""); };
    const support::VirtualDisplay display;
    Process game(display.On({program, dataOption}));
    // Waits for the first save as well as the picture, since that file is about to be removed.
    ASSERT_TRUE(Eventually([&] { return display.Pixel(display.Size / 2) != 0 && !savedFile().empty(); }))
        << game.ErrorOutput();

    // With the old file gone, whatever is read at the end was written after this point.
    fs::remove(folder / "data/prefs.json");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0) << game.ErrorOutput();
    EXPECT_THAT(savedFile(), HasSubstr("currentLevelId"));
}

}  // namespace
