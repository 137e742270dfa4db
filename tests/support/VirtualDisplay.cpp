#include "support/VirtualDisplay.h"

#include <fstream>

#include "engine/core/Strings.h"

namespace support {

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", _frameBuffer.Path(), "-screen", "0",
               fmt::format("{}x{}x24", Size.x, Size.y)}) {
    // The server prints the number it has chosen once it is ready.
    EXPECT_TRUE(Eventually([this] { return _server.Output().ends_with('\n'); })) << _server.ErrorOutput();
}

std::vector<std::string> VirtualDisplay::On(std::vector<std::string> commandLine) const {
    // The D-Bus and graphics libraries keep memory to the end. Our own leaks show in the tests without a window.
    commandLine.insert(commandLine.begin(),
                       {"env", fmt::format("DISPLAY=:{}", engine::Trim(_server.Output())), "SDL_VIDEODRIVER=x11",
                        "SDL_AUDIODRIVER=none", "LC_ALL=C", "LSAN_OPTIONS=detect_leaks=0"});
    return commandLine;
}

void VirtualDisplay::Xdotool(std::string_view arguments) const {
    std::vector<std::string> commandLine = {"xdotool"};
    for (const std::string_view word : engine::Split(arguments)) commandLine.emplace_back(word);
    Process xdotool(On(commandLine));
    EXPECT_EQ(xdotool.ExitCode(), 0) << xdotool.ErrorOutput();
}

unsigned VirtualDisplay::Pixel(glm::ivec2 point) const {
    // The file ends with the rows of pixels.
    std::uint32_t pixel = 0;
    std::ifstream(_frameBuffer / "Xvfb_screen0", std::ios::binary)
        .seekg(std::streamoff{4} * ((point.y - Size.y) * Size.x + point.x), std::ios::end)
        .read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return pixel & 0xffffff;
}

}  // namespace support
