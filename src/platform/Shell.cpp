#include "platform/Shell.h"

#include "engine/core/Logger.h"
#include "platform/Activity.h"

namespace platform {

void Shell::SetClipboard(const std::string& text) {
    OnActivity({"clipboard", text});
}

bool Shell::OpenUrl(const std::string& url) {
    // The system's opener would take anything else for a file to run or an option.
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isLink || !Launch(url)) {
        engine::Logger::Warning(fmt::format("[Shell] Could not open \"{}\"", url));
        return false;
    }
    OnActivity({"url", url});
    return true;
}

}  // namespace platform
