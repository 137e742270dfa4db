/*
 * Damages a text in rounds: each picks a random position and one kind of change, and works on what
 * the round before left. Numbers and switches are sought from that position onwards, whole lines
 * are dropped or doubled, and rarer rounds insert junk, flip a bit or cut the text.
 */
#include "support/Mutation.h"

namespace support {

using namespace std::string_view_literals;

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::array Numbers{"0",     "-1",     "1",     "2",           "3",          "7",
                             "31",    "100",    "101",   "65536",       "999999999",  "2147483647",
                             "1e300", "-1e300", "0.001", "-2147483648", "4294967296", "9223372036854775807"};
// The sv suffix keeps the zero byte, which a plain C string would lose.
constexpr std::array Junk{
    "\0"sv,    "\xff\xfe"sv, "\xd0"sv, "\xf0\x9f\x90\x94"sv, "\""sv,       "\\"sv, "{"sv,   "]"sv,    "<"sv,
    "\n"sv,    "{0}{9}{"sv,  "%s%n"sv, "<color=#"sv,         "</color>"sv, "&"sv,  "../"sv, "null"sv, "nan"sv,
    "[[[[[["sv};

void ReplaceNumber(std::string& text, std::size_t from, engine::Random& dice) {
    std::size_t first = text.find_first_of(Digits, from);
    if (first == text.npos) return;
    // Steps back to the start of the number, so that from the 2 in -12.5 the whole of it is
    // replaced. At the start of the text npos + 1 gives 0.
    first = text.find_last_not_of("-.0123456789", first) + 1;
    text.replace(first, text.find_first_not_of("-.0123456789", first) - first, dice.Pick(Numbers));
}

void FlipSwitch(std::string& text, std::size_t from) {
    // npos is the largest value, so a missing word loses the comparison, and with both missing
    // nothing changes.
    const std::size_t on = text.find("true", from), off = text.find("false", from);
    if (on < off) text.replace(on, 4, "false");
    if (off < on) text.replace(off, 5, "true");
}

void MutateOnce(std::string& text, engine::Random& dice) {
    const auto at = static_cast<std::size_t>(dice.Range(0, static_cast<int>(text.size())));
    const std::size_t lineStart = text.rfind('\n', at) + 1;
    // Counts the newline too. On a last line without one this is one too many, which erase and
    // substr cut short.
    const std::size_t lineLength = std::min(text.find('\n', lineStart), text.size()) + 1 - lineStart;
    const int percent = dice.Range(0, 100);
    if (percent < 50) {
        ReplaceNumber(text, at, dice);
    } else if (percent < 60) {
        FlipSwitch(text, at);
    } else if (percent < 70) {
        text.erase(lineStart, lineLength);
    } else if (percent < 77) {
        text.insert(lineStart, text.substr(lineStart, lineLength));
    } else if (percent < 87) {
        text.insert(at, dice.Pick(Junk));
    } else if (percent < 94) {
        if (!text.empty()) text[at] ^= static_cast<char>(1 << dice.Range(0, 8));
    } else if (percent < 99) {
        text.erase(at, dice.Range(1, 40));
    } else {
        text.resize(at);
    }
}

}  // namespace

std::string Mutate(std::string text, engine::Random& dice, int count) {
    while (count-- > 0) MutateOnce(text, dice);
    return text;
}

}  // namespace support
