/*
 * Holds the channels and the scheduled notifications in memory and writes both out in full after
 * every change. The file is never read back, so a new object starts empty and its first change
 * replaces what the file held.
 */
#include "platform/local/LocalNotifications.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "platform/Activity.h"
#include "platform/Files.h"

namespace platform {

void LocalNotifications::RegisterChannel(const Channel& channel) {
    // Registering an id again replaces the old channel instead of adding a second one, and moves
    // it to the end.
    std::erase_if(_channels, [&](const Channel& known) { return known.id == channel.id; });
    _channels.push_back(channel);
    Write();
}

void LocalNotifications::Schedule(const Notification& notification, std::string_view channelId) {
    // Neither repeats nor the channel's id are checked: scheduling the same notification twice
    // lists it twice.
    _scheduled.emplace_back(notification, channelId);
    OnActivity(
        {"notifications", "schedule", {{"text", notification.text}, {"time", FormatTime(notification.fireTime)}}});
    Write();
}

void LocalNotifications::CancelAll() {
    // The channels stay registered.
    _scheduled.clear();
    Write();
}

void LocalNotifications::Write() const {
    using Json = nlohmann::ordered_json;
    if (_file.empty()) return;

    Json file = {{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const auto& [id, name, description, importance] : _channels) {
        file["channels"].push_back(
            {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}});
    }
    for (const auto& [notification, channelId] : _scheduled) {
        file["scheduled"].push_back({{"time", FormatTime(notification.fireTime)},
                                     {"title", notification.title},
                                     {"text", notification.text},
                                     {"smallIcon", notification.smallIcon},
                                     {"largeIcon", notification.largeIcon},
                                     {"channel", channelId}});
    }
    // Invalid UTF-8 is replaced, where the default would throw. After a failed write the lists are
    // still complete, so the next change writes everything again.
    if (const std::error_code error = ReplaceFile(_file, file.dump(2, ' ', false, Json::error_handler_t::replace))) {
        engine::Logger::Warning(fmt::format("[Notifications] Could not write {}: {}", _file.string(), error.message()));
    }
}

}  // namespace platform
