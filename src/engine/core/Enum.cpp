/*
 * Looks a name up in a table indexed by enumerator value, ignoring case.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <cctype>

namespace engine {

int detail::FindEnumerator(std::span<const std::string_view> names, std::string_view name) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto found = std::ranges::find_if(
        names, [&](std::string_view candidate) { return std::ranges::equal(candidate, name, {}, lower, lower); });
    // Gaps in the table are empty, so an empty name would match one.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace engine
