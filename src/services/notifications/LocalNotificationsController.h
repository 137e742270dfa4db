#pragma once

#include <string>

#include "frame/Vocabulary.h"
#include "platform/Clock.h"

namespace services {

/// Schedules the reminders when the player leaves and cancels them when the player is back.
class LocalNotificationsController : public Object {
public:
    LocalNotificationsController();

    void OnApplicationFocus(bool hasFocus);

    /// Nothing below has an effect while this is false.
    bool IsEnable() const;
    bool CheckPermission() const;
    void RegisterForNotifications();
    void ClearLocalNotifications();
    void SetNotifications();
    void SendNotifications(platform::Timestamp time, const std::string& title, const std::string& message);

    /// Moves a time in the night to eleven o'clock, keeping its minutes.
    static platform::Timestamp GetComfortableTime(platform::Timestamp time);

private:
    void RemindIn(double seconds, int firstTextId, int lastTextId);
};

}  // namespace services
