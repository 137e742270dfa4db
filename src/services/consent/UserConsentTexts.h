#pragma once

#include <map>
#include <string>

namespace services {

/// The consent question's own texts, in Russian on a Russian device and otherwise in English.
class UserConsentTexts {
public:
    UserConsentTexts();
    /// From lines of an id, a blank and the text.
    explicit UserConsentTexts(std::string_view file);

    /// Empty for an unknown id.
    std::string GetText(int textId) const;

private:
    std::map<int, std::string> _lines;
};

}  // namespace services
