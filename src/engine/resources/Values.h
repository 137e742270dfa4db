#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

// How attribute texts become values. Another type joins by declaring `ParseValue` in its own namespace.
namespace engine {

bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, double& value);
/// "\n" starts a new line.
bool ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
/// "#RRGGBB" or "#RRGGBBAA".
bool ParseValue(std::string_view text, Color& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
bool ParseValue(std::string_view text, Insets& value);
/// "x y, x y, ...".
bool ParseValue(std::string_view text, std::vector<Vec2>& value);
/// A point of a rectangle by name ("top-left", "center", "bottom"...) or as "x y" from 0 to 1.
struct Alignment {
    Vec2 point{0.5f, 0.5f};
};
bool ParseValue(std::string_view text, Alignment& value);

template <class E>
requires std::is_enum_v<E>
bool ParseValue(std::string_view text, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
    return ParseValue(text, value.emplace());
}

/// Values separated by blanks.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : Split(text)) {
        if (!ParseValue(word, values.emplace_back())) return false;
    }
    return true;
}

}  // namespace engine
