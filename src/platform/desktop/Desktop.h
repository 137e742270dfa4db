#pragma once

#include <filesystem>

#include "platform/Device.h"

namespace platform {

class Platform;

/// The game's folder in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

/// This computer's facts. Its identifier is drawn at random once and kept in the data folder.
Device DescribeThisDevice(const std::filesystem::path& dataFolder);

/// Swaps in the real clocks, sound, clipboard, links and haptics. A window must be open for as long as they live.
void ConnectToDesktop(Platform& platform);

}  // namespace platform
