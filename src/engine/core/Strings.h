#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);

/// Cuts at any of the separators and drops empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Reads a whole text as one decimal number; blanks around it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// UTF-8 to characters; a damaged byte becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace engine
