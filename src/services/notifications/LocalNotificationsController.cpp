/*
 * Plans local reminders when the game loses focus and cancels them when focus returns.
 * SetNotifications works out the delays in seconds, RemindIn turns each into a local time and
 * picks a text, GetComfortableTime moves it out of the night, and SendNotifications hands it to
 * the platform. IsEnable and CheckPermission guard these steps, so a player who is still on the
 * first level or has switched notifications off gets none.
 */
#include "services/notifications/LocalNotificationsController.h"

#include "engine/core/Random.h"
#include "frame/Log.h"
#include "frame/MainController.h"
#include "frame/TextManager.h"
#include "platform/Platform.h"
#include "platform/services/Notifications.h"
#include "state/User.h"
#include "state/settings/GameSettings.h"

namespace services {

using frame::Log;
using frame::Root;
using platform::Notifications;
using platform::Timestamp;

namespace {

constexpr std::string_view PostingPermission = "android.permission.POST_NOTIFICATIONS";
// RegisterChannel and Schedule must use the same id, because Android shows a notification only
// through a channel that exists.
constexpr const char* ChannelId = "channel_id";
constexpr int TitleText = -1;
constexpr double CallToPlayDelay = 23 * 3600;

Notifications& Service() {
    return *platform::Platform::Current().notifications;
}

void OnPermissionAnswer(Notifications::Permission answer) {
    using enum Notifications::Permission;
    const char* outcome = answer == Granted ? "Granted" : answer == Denied ? "Denied" : "DeniedAndDontAskAgain";
    Log::Message("[LocalNotificationsController] OnPermission{}", outcome);
    // Exact scheduling is asked for only after a grant, as it is of no use while notifications
    // can't be posted.
    if (answer == Granted && !Service().IsSchedulingExactly()) Service().RequestExactScheduling();
}

}  // namespace

LocalNotificationsController::LocalNotificationsController() {
    RegisterForNotifications();
    ClearLocalNotifications();
}

void LocalNotificationsController::OnApplicationFocus(bool hasFocus) {
    hasFocus ? ClearLocalNotifications() : SetNotifications();
}

bool LocalNotificationsController::IsEnable() const {
    return state::GameSettings::Instance().EnableNotifications && Root().User().GetCurrentLevelId() > 1;
}

bool LocalNotificationsController::CheckPermission() const {
    return IsEnable() && Service().HasPermission(PostingPermission);
}

void LocalNotificationsController::RegisterForNotifications() {
    if (!IsEnable()) return;
    // IsEnable is known to be true here, so CheckPermission comes down to whether the system has
    // granted the permission.
    if (!CheckPermission()) Service().RequestPermission(PostingPermission, {this, OnPermissionAnswer});
    Service().RegisterChannel({ChannelId, "Default Channel", "Generic notifications", 3});
}

void LocalNotificationsController::ClearLocalNotifications() {
    if (CheckPermission()) Service().CancelAll();
}

void LocalNotificationsController::SetNotifications() {
    if (!CheckPermission()) return;
    // Cancelling first keeps reminders from piling up when focus is lost several times in a row.
    Service().CancelAll();
    RemindIn(CallToPlayDelay, 1900, 1906);

    state::User& user = Root().User();
    const int missingHearts = user.GetMaxCountHearts() - user.GetCountHearts();
    const double nextHeart = user.GetTimeToRegenerateHeart(), unlimited = user.GetUnlimitedHeartsTime();
    // Seconds until all hearts are back: the running wait plus a full wait for each further heart.
    // With 3 missing, 600 s to the next and 1800 s for each, that is 600 + 2 * 1800 = 4200. The
    // value is used only when a heart is missing.
    const double refill = nextHeart + (missingHearts - 1.0) * user.GetNeedTimeToRegenerateHearts();
    // With one heart missing, the next heart is also the last, and the reminder below covers it.
    // It is left out too when unlimited hearts outlast the wait.
    if (missingHearts >= 2 && nextHeart >= unlimited) RemindIn(nextHeart, 1907, 1910);
    // Waits for the later of the two, so that no reminder about hearts comes while they are still
    // unlimited.
    if (missingHearts >= 1) RemindIn(std::max(refill, unlimited), 1911, 1913);

    const state::Roulette& wheel = user.Roulette();
    if (wheel.IsAvailable() && !wheel.IsHaveFreeSpin()) RemindIn(wheel.GetTimeUntilFreeSpin(), 1920, 1920);
}

void LocalNotificationsController::RemindIn(double seconds, int firstTextId, int lastTextId) {
    // The clock's local time is needed because GetComfortableTime reads the hour of day straight
    // from the value. Timestamps are in milliseconds, hence the factor 1000.
    const Timestamp time = platform::Platform::Current().clock->LocalNow() + std::llround(seconds * 1000);
    SendNotifications(GetComfortableTime(time), frame::Tr(TitleText),
                      frame::Tr(Random::Shared().Range(firstTextId, lastTextId + 1)));
}

void LocalNotificationsController::SendNotifications(Timestamp time, const std::string& title,
                                                     const std::string& message) {
    if (!IsEnable()) return;
    Service().Schedule({title, message, "small_icon", "large_icon", time}, ChannelId);
    Log::Message("Notifications[Time:{}Title:{} Message:{}]", platform::FormatTime(time), title, message);
}

Timestamp LocalNotificationsController::GetComfortableTime(Timestamp time) {
    const Timestamp hour = time % platform::MillisecondsPerDay / platform::MillisecondsPerHour;
    if (hour >= 10 && hour <= 22) return time;
    // Adds the whole hours up to the next 11 o'clock. Hour 23 gives 12 % 24 = 12 and lands on the
    // next day, hour 0 gives 35 % 24 = 11, and hour 9 gives 26 % 24 = 2. 22:59 is still left
    // alone.
    return time + (35 - hour) % 24 * platform::MillisecondsPerHour;
}

}  // namespace services
