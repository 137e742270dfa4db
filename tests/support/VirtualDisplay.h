#pragma once

#include <glm/vec2.hpp>

#include "support/Process.h"

namespace support {

/// An X server of the test's own, whose pixels can be read. It has no window manager.
class VirtualDisplay {
public:
    static constexpr glm::ivec2 Size{640, 640};

    VirtualDisplay();

    /// The command line that runs a program on this display, without sound.
    std::vector<std::string> On(std::vector<std::string> commandLine) const;
    /// Runs xdotool, as in "mousemove 10 10 click 1".
    void Xdotool(std::string_view arguments) const;
    /// As 0xRRGGBB.
    unsigned Pixel(glm::ivec2 point) const;

private:
    TemporaryFolder _frameBuffer;
    Process _server;
};

}  // namespace support
