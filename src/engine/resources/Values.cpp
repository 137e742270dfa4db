/*
 * Turns attribute text into typed values through overloads that answer false when the text does
 * not fit. Numbers share one checked path, while pairs and insets are first split into a list of
 * floats whose length is then judged. Several overloads write to the target before they fail, so a
 * value counts only after true.
 */
#include "engine/resources/Values.h"

namespace engine {

namespace {

template <class Number>
bool ParseInto(std::string_view text, Number& value) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    // Infinity and NaN are refused as well, and on failure the target keeps its value.
    if (!number || !std::isfinite(static_cast<double>(*number))) return false;
    value = *number;
    return true;
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int& value) {
    return ParseInto(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    return ParseInto(text, value);
}

bool ParseValue(std::string_view text, double& value) {
    return ParseInto(text, value);
}

bool ParseValue(std::string_view text, std::string& value) {
    value = ReplaceAll(std::string(text), "\\n", "\n");
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    std::vector<float> numbers;
    if (!ParseValue(text, numbers) || numbers.empty() || numbers.size() > 2) return false;
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return false;
    // For "#FF000080" the shift drops the last two digits and leaves FF0000, and the alpha is 128
    // / 255, about 0.5.
    value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
    return true;
}

bool ParseValue(std::string_view text, Insets& value) {
    std::vector<float> sides;
    // Only 1, 2 and 4 divide 4, so other counts fail. With two sides the indices wrap: "10 20"
    // gives 10, 20, 10, 20.
    if (!ParseValue(text, sides) || sides.empty() || 4 % sides.size() != 0) return false;
    value = {sides[0], sides[1 % sides.size()], sides[2 % sides.size()], sides[3 % sides.size()]};
    return true;
}

bool ParseValue(std::string_view text, std::vector<Vec2>& value) {
    value.clear();
    return std::ranges::all_of(Split(Trim(text), ",;"),
                               [&](std::string_view point) { return ParseValue(point, value.emplace_back()); });
}

bool ParseValue(std::string_view text, Alignment& value) {
    constexpr std::array<std::string_view, 9> Names = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                       "right",       "top-left", "top",          "top-right"};
    const auto index = std::ranges::find(Names, text) - Names.begin();
    if (index == std::ssize(Names)) return ParseValue(text, value.point);
    // The names must stay in rows of three from the bottom: "right" is index 5, so column 2 and
    // row 1, which gives (1, 0.5).
    value.point = Vec2(index % 3, index / 3) / 2.f;
    return true;
}

}  // namespace engine
