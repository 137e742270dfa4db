#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {

constexpr int EnumLimit = 40;

template <auto Value>
constexpr std::string_view EnumeratorName() {
    // The compiler spells a member as "ns::Type::Name" and any other value as a number.
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = "));
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class E, int... Values>
constexpr std::array<std::string_view, EnumLimit> EnumeratorNames(std::integer_sequence<int, Values...>) {
    return {EnumeratorName<static_cast<E>(Values)>()...};
}

/// The index of `name`, or -1.
int FindEnumerator(std::span<const std::string_view> names, std::string_view name);

}  // namespace detail

/// The member names of a scoped enumeration by value, for values from 0 to 39; empty where there is no member.
template <class E>
inline constexpr auto EnumNames = detail::EnumeratorNames<E>(std::make_integer_sequence<int, detail::EnumLimit>());

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>.size() ? EnumNames<E>[index] : std::string_view();
}

/// Reads a member's name, ignoring case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const int index = detail::FindEnumerator(EnumNames<E>, name);
    return index < 0 ? std::nullopt : std::optional(static_cast<E>(index));
}

}  // namespace engine
