/*
 * Loads the consent texts from a file of their own into a map by id, from which GetText serves
 * them.
 */
#include "services/consent/UserConsentTexts.h"

#include "engine/resources/Resources.h"
#include "frame/Log.h"
#include "frame/TextManager.h"
#include "platform/Platform.h"

namespace services {

using frame::Log;

namespace {

std::string ReadTextFile() {
    constexpr std::string_view English = "UserConsent/Localizations/user_consent_english.txt";
    constexpr std::string_view Russian = "UserConsent/Localizations/user_consent_russian.txt";
    const bool isRussian = platform::Platform::Current().device.language == platform::SystemLanguage::Russian;
    // Russian needs both a Russian device and an existing file. If the chosen file can't be read,
    // the text is empty, no lines are stored and GetText asserts for each id.
    return Resources::Read(isRussian && Resources::Exists(Russian) ? Russian : English).value_or("");
}

}  // namespace

UserConsentTexts::UserConsentTexts() : UserConsentTexts(ReadTextFile()) {}

UserConsentTexts::UserConsentTexts(std::string_view file) {
    // Assigning means that an id parsed twice keeps its last text.
    for (auto& [id, text] : frame::TextManager::Parse(file, {"//"})) _lines[id] = std::move(text);
}

std::string UserConsentTexts::GetText(int textId) const {
    if (const auto found = _lines.find(textId); found != _lines.end()) return found->second;
    Log::Assert(fmt::format("Text not found! TextId {}", textId));
    return {};
}

}  // namespace services
