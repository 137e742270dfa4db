#pragma once

#include <filesystem>
#include <vector>

#include "platform/services/Notifications.h"

namespace platform {

/// Keeps the schedule in a file, where another program could pick it up.
class LocalNotifications final : public Notifications {
public:
    /// With an empty path nothing is kept.
    explicit LocalNotifications(std::filesystem::path file) : _file(std::move(file)) {}

    bool HasPermission(std::string_view) const override { return permission == Permission::Granted; }
    void RequestPermission(std::string_view, engine::Action<Permission> onAnswer) override { onAnswer(permission); }
    bool IsSchedulingExactly() const override { return true; }
    void RequestExactScheduling() override {}
    void RegisterChannel(const Channel& channel) override;
    void Schedule(const Notification& notification, std::string_view channelId) override;
    void CancelAll() override;

    /// A desktop asks for none.
    Permission permission = Permission::Granted;

private:
    void Write() const;

    std::filesystem::path _file;
    std::vector<Channel> _channels;
    /// Each with the id of its channel.
    std::vector<std::pair<Notification, std::string>> _scheduled;
};

}  // namespace platform
