/*
 * Cuts, replaces and converts UTF-8 text. Case changes decode the text to whole characters, map
 * each one and encode the result again, because a character may take several bytes.
 */
#include "engine/core/Strings.h"

#include <utf8proc.h>

namespace engine {

namespace {

// Maps one character to exactly one, so a mapping cannot lengthen the text in characters.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
    return Encode(characters);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos: `substr` clips the length to the text, and the next
        // search finds nothing and ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Resumes behind the inserted text, so replacing "a" with "aa" ends instead of matching its
    // own output.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        characters.push_back(length > 0 ? static_cast<char32_t>(character) : U'\uFFFD');
        // Skips a single byte after a failure, so that decoding resumes at the next intact
        // character and the loop always advances.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

// The replacement must come first, as `MapCharacters` cannot turn one character into two.
std::string ToUpper(std::string_view text) {
    // Few fonts have a capital sharp s.
    return MapCharacters(ReplaceAll(std::string(text), "ß", "ss"), utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

}  // namespace engine
