/*
 * Loads a table of texts for the device's language and answers lookups by id. `LoadGameText` picks
 * the file and `Parse` splits it into entries, while `Tr` and `TrFormat` are the shortcuts that
 * find the manager through the root. A missing file or id never stops the caller.
 */
#include "frame/TextManager.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "platform/Platform.h"

namespace frame {

std::string_view TextManager::LanguageName() {
    using enum platform::SystemLanguage;
    switch (platform::Platform::Current().device.language) {
        case Russian:
        case Ukrainian:
        case Belarusian: return "russian";
        case French: return "french";
        case German: return "german";
        default: return "english";
    }
}

// Replaces the whole table. English is tried when the device's language has no file, and if
// neither can be read the table stays empty. When an id occurs twice, the later line wins.
void TextManager::LoadGameText(std::string_view nameFile) {
    _lines.clear();
    for (const std::string_view language : {LanguageName(), std::string_view("english")}) {
        if (const auto file = Resources::Read(fmt::format("Data/Localizations/{}_{}.txt", nameFile, language))) {
            for (auto& [id, text] : Parse(*file)) _lines[id] = std::move(text);
            return;
        }
    }
}

std::vector<std::pair<int, std::string>> TextManager::Parse(std::string_view file,
                                                            std::initializer_list<std::string_view> commentMarks) {
    std::vector<std::pair<int, std::string>> entries;
    for (const std::string_view line : Split(file, "\r\n")) {
        const size_t blank = line.find(' ');
        const bool isComment =
            std::ranges::any_of(commentMarks, [line](std::string_view mark) { return line.find(mark) != line.npos; });
        // A usable line has an id, a blank and a text. The line `12 Hi\nyou` gives id 12 and two
        // lines of text, while a line with no blank or with a leading one is skipped.
        if (isComment || blank == 0 || blank == line.npos) continue;
        std::string text = ReplaceAll(std::string(line.substr(blank + 1)), "\\n", "\n");
        if (text.ends_with(' ')) text.pop_back();
        // An id that is not a number becomes 0.
        entries.emplace_back(ParseNumber<int>(line.substr(0, blank)).value_or(0), std::move(text));
    }
    return entries;
}

std::string TextManager::GetText(int id, bool isUpper) const {
    const auto found = _lines.find(id);
    // `insert` reports success only the first time, so a missing id is logged once and not at
    // every lookup.
    if (found == _lines.end() && Resources::Missing.insert(fmt::format("text {}", id)).second) {
        Log::Warning("[TextManager] text {} is missing in {}", id, LanguageName());
    }
    const std::string text = found == _lines.end() ? "not text" : found->second;
    return isUpper ? ToUpper(text) : text;
}

std::string Tr(int id, bool isUpper) {
    // A template that is previewed on its own has no root.
    const auto* texts = MainController::Find<TextManager>();
    // The temporary manager reads the text file again on each such call.
    return texts ? texts->GetText(id, isUpper) : TextManager().GetText(id, isUpper);
}

std::string TrFormat(int id, std::initializer_list<std::string> arguments) {
    std::string text = Tr(id);
    int index = 0;
    // Doubled braces are literal in the format string, so index 0 yields `{0}`.
    for (const std::string& argument : arguments) text = ReplaceAll(text, fmt::format("{{{}}}", index++), argument);
    return text;
}

}  // namespace frame
