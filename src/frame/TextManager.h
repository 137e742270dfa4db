#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/Vocabulary.h"

namespace frame {

/// Every visible text by its id, in the device's language.
class TextManager {
public:
    TextManager() { LoadGameText("game_text"); }

    void LoadGameText(std::string_view nameFile);
    /// "not text" for an id that there is no line for.
    std::string GetText(int id, bool isUpper = false) const;
    bool CheckContainsTextId(int id) const { return _lines.contains(id); }

    /// The entries of a text file, in its order. A line that holds one of the marks anywhere is a comment.
    static std::vector<std::pair<int, std::string>> Parse(std::string_view file,
                                                          std::initializer_list<std::string_view> commentMarks = {
                                                              "//", "--/"});
    /// "english", "russian", "french" or "german".
    static std::string_view LanguageName();

private:
    std::unordered_map<int, std::string> _lines;
};

/// The text of an id.
std::string Tr(int id, bool isUpper = false);
/// The same with {0}, {1}... replaced.
std::string TrFormat(int id, std::initializer_list<std::string> arguments);

}  // namespace frame
