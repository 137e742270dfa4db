#pragma once

#include <string>

namespace platform {

/// The clipboard and other programs. The base class only reports what was asked of it.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void SetClipboard(const std::string& text);
    /// Opens a web or mail link. Any other kind of address is refused, with a warning.
    bool OpenUrl(const std::string& url);

protected:
    virtual bool Launch(const std::string& /*url*/) { return true; }
};

}  // namespace platform
