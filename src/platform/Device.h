#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class SystemLanguage { English, Russian, French, German, Ukrainian, Belarusian, Other };

/// Facts about the device and this installation.
struct Device {
    SystemLanguage language = SystemLanguage::English;
    /// Two lower-case letters, or empty when the locale names no country.
    std::string country = "us";
    std::string id = "virtual-device";
    std::string model = "Virtual device";
    std::string operatingSystem = "Linux";
    /// The game's version: a whole number as text.
    std::string version = GameVersion();
    /// Of the virtual screen, which is as dense as a common phone's.
    float dpi = 480;
    /// The virtual pixels of screen height lost to notches and system bars, top and bottom together.
    float safeInset = 0;
    /// Where the player's files live; empty when nothing is to be kept.
    std::filesystem::path dataFolder;

    /// Empty without a data folder.
    std::filesystem::path DataFile(std::string_view name) const { return dataFolder.empty() ? "" : dataFolder / name; }
    /// Takes language and country from a locale name such as "de_AT.UTF-8".
    void SetLocale(std::string_view locale);

    static std::string GameVersion();
};

}  // namespace platform
