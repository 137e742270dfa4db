/*
 * Passes an event to the listeners of OnActivity and, if there is a path, appends it to the file
 * as one line of JSON.
 */
#include "platform/local/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace platform {

void EventLog::Write(std::string_view sink, std::string_view name, const EventParams& params) const {
    using Json = nlohmann::ordered_json;

    Activity activity{std::string(sink), std::string(name)};
    Json members = Json::object();
    for (const auto& [key, param] : params) {
        activity.params[key] = param.value;
        members[key] = std::visit([](const auto& value) { return Json(value); }, param.value);
    }
    OnActivity(activity);
    if (_file.empty()) return;

    const std::string time = FormatTime(Platform::Current().clock->LocalNow());
    const Json line = {{"time", time}, {"sink", sink}, {"name", name}, {"params", members}};
    // The temporary stream is closed when the statement ends, so the size read below includes this
    // line.
    std::ofstream(_file, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';

    std::error_code error;
    // On failure file_size returns the largest possible number, hence the test of the error as
    // well.
    if (std::filesystem::file_size(_file, error) > _sizeLimit && !error) DropOlderHalf();
}

void EventLog::DropOlderHalf() const {
    const std::string lines = ReadFile(_file).value_or("");
    // Looks for the first line break within the last half limit, so that what is kept starts with
    // a whole line.
    const std::size_t cut = lines.find('\n', lines.size() - std::min<std::size_t>(lines.size(), _sizeLimit / 2));
    // A failure is tried again with the next event.
    std::ignore = ReplaceFile(_file, cut == std::string::npos ? "" : std::string_view(lines).substr(cut + 1));
}

}  // namespace platform
