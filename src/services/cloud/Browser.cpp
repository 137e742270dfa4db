/*
 * Hands the address unchanged to the platform's shell to open.
 */
#include "services/cloud/Browser.h"

#include "platform/Platform.h"

namespace services {

void Browser::OpenWebsite(const std::string& url) {
    platform::Platform::Current().shell->OpenUrl(url);
}

}  // namespace services
