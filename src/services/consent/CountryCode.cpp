/*
 * Reads the device's country in lower case, the form the GDPR country list is written in.
 */
#include "services/consent/CountryCode.h"

#include "engine/core/Strings.h"
#include "platform/Platform.h"

namespace services {

std::string CountryCode::GetCountry() {
    return engine::ToLower(platform::Platform::Current().device.country);
}

}  // namespace services
