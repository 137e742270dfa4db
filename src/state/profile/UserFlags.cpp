/*
 * Keeps named values as text in the list `_data.flags`. Numbers are formatted when written and
 * parsed at each read, and a missing or unreadable one counts as 0. That is why `AddDeltaToFlag`
 * needs no flag to exist beforehand.
 */
#include "engine/core/Strings.h"
#include "frame/Log.h"
#include "state/RootLinks.h"
#include "state/User.h"
#include "state/profile/Counting.h"

namespace state {

// The pointer leads into `_data.flags`, so do not keep it across a call that adds or removes
// flags.
const FlagInfo* User::GetFlag(std::string_view name) const {
    const auto flag = std::ranges::find(_data.flags, name, &FlagInfo::_name);
    return flag == _data.flags.end() ? nullptr : &*flag;
}

std::string User::GetFlagString(std::string_view name) const {
    const FlagInfo* flag = GetFlag(name);
    return flag ? flag->_value : std::string();
}

int User::GetFlagInt(std::string_view name) const {
    return ParseNumber<int>(GetFlagString(name)).value_or(0);
}

// "1,234.5" is read as 1234.5, but "0,5" is read as 5.
float User::GetFlagFloat(std::string_view name) const {
    // Commas only group thousands.
    const float value = ParseNumber<float>(ReplaceAll(GetFlagString(name), ",", "")).value_or(0);
    return std::isfinite(value) ? value : 0;
}

void User::SetFlag(std::string_view name, std::string_view value) {
    const auto flag = std::ranges::find(_data.flags, name, &FlagInfo::_name);
    if (flag == _data.flags.end()) {
        _data.flags.push_back({std::string(name), std::string(value)});
    } else {
        flag->_value = value;
    }
    MarkDirty();
}

void User::SetFlag(std::string_view name, int value) {
    SetFlag(name, std::to_string(value));
}

void User::SetFlag(std::string_view name, float value) {
    // The `{}` format writes the shortest text that reads back as the same float, so repeated
    // additions lose nothing to formatting.
    SetFlag(name, fmt::format("{}", value));
}

int User::AddDeltaToFlag(std::string_view name, int delta) {
    // Added in 64 bits and then limited on both sides. A flag may go negative: a missing one with
    // a delta of -3 becomes -3.
    const auto sum =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetFlagInt(name)} + delta, -MaxCount, MaxCount));
    SetFlag(name, sum);
    return sum;
}

float User::AddDeltaToFlag(std::string_view name, float delta) {
    const float sum = GetFlagFloat(name) + delta;
    SetFlag(name, sum);
    return sum;
}

void User::ClearFlag(std::string_view name) {
    // The key is copied because `name` may be a view into a flag of this list, whose text moves or
    // goes away during the erasing.
    const auto isIt = [key = std::string(name)](const FlagInfo& flag) { return flag._name == key; };
    if (std::erase_if(_data.flags, isIt) > 0) MarkDirty();
}

void User::ClearAllFlag() {
    _data.flags.clear();
    MarkDirty();
}

void User::AdRealRewardedData(std::string_view adFormat, float usdRevenue, bool needCustomEvent) {
    const float total = AddDeltaToFlag("ad_revenue", usdRevenue);
    root::ReportAdRevenue(adFormat, usdRevenue, total, needCustomEvent);
    frame::Log::Message("ad_revenue = {}", total);
}

}  // namespace state
