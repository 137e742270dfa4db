#pragma once

#include <string>

namespace services {

class CountryCode {
public:
    /// Two lower-case letters, or empty when the device's locale names no country.
    static std::string GetCountry();
    static std::string GetCountryForIos() { return {}; }
};

}  // namespace services
