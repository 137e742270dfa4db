#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "platform/Clock.h"

namespace platform {

/// Reminders that the system shows while the game is away.
class Notifications {
public:
    enum class Permission { Denied, Granted, DeniedForGood };

    struct Channel {
        std::string id, name, description;
        int importance = 0;
    };
    struct Notification {
        std::string title, text, smallIcon, largeIcon;
        Timestamp fireTime = 0;
    };

    virtual ~Notifications() = default;

    virtual bool HasPermission(std::string_view name) const = 0;
    virtual void RequestPermission(std::string_view name, engine::Action<Permission> onAnswer) = 0;
    virtual bool IsSchedulingExactly() const = 0;
    virtual void RequestExactScheduling() = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Schedule(const Notification& notification, std::string_view channelId) = 0;
    /// Both the scheduled ones and those on show.
    virtual void CancelAll() = 0;
};

}  // namespace platform
