/*
 * Splits a locale name into language and country, and supplies the version set at build time.
 */
#include "platform/Device.h"

#include "engine/core/Strings.h"

namespace platform {

void Device::SetLocale(std::string_view locale) {
    using enum SystemLanguage;
    static const std::map<std::string_view, SystemLanguage> languages = {
        {"", English},  {"C", English}, {"POSIX", English}, {"en", English},   {"ru", Russian},
        {"fr", French}, {"de", German}, {"uk", Ukrainian},  {"be", Belarusian}};

    // Drops the encoding and modifier: "uk_UA.UTF-8" becomes "uk_UA", which gives Ukrainian and
    // "ua".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_first_of("_-");
    // Without a separator its position is npos, so the whole name is looked up.
    const auto known = languages.find(locale.substr(0, separator));
    language = known == languages.end() ? Other : known->second;
    country = separator == locale.npos ? "" : engine::ToLower(locale.substr(separator + 1));
}

std::string Device::GameVersion() {
    return ORVANTA_VERSION;
}

}  // namespace platform
