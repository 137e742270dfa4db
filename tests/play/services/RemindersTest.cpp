/*
 * Checks which notifications the game leaves behind when it loses focus or quits, and that they
 * are gone once it is back. A test starts the game from a profile, takes the focus away or quits,
 * and reads notifications.json, where Reminders() reduces what is scheduled to a kind and a time.
 * The start at a fixed hour makes those times exact. The last test checks by itself the rule that
 * keeps reminders out of the night.
 */
#include "engine/Engine.h"
#include "frame/TextManager.h"
#include "platform/Platform.h"
#include "platform/local/LocalNotifications.h"
#include "play/services/ServicesFixture.h"
#include "services/notifications/LocalNotificationsController.h"

namespace {

using namespace testing;

class RemindersTest : public support::ServicesFixture {
protected:
    nlohmann::json Scheduled() const {
        const std::string file = FileText("notifications.json");
        // No file means that nothing was ever scheduled, which is the same as an empty list here.
        return file.empty() ? nlohmann::json::array() : nlohmann::json::parse(file)["scheduled"];
    }

    /// Each as its kind and its day and minute; the game starts at noon of the third.
    std::vector<std::string> Reminders() const {
        std::vector<std::string> reminders;
        for (const auto& reminder : Scheduled()) {
            // The file has no kind, so it is found through the text: 1900 to 1906 are play, 1907
            // to 1910 heart and 1911 to 1913 full. The search ends at 1914, so a text that matches
            // none of those is called spin.
            int id = 1900;
            while (id < 1914 && frame::Tr(id) != reminder["text"].get<std::string>()) ++id;
            const char* kind = id <= 1906 ? "play" : id <= 1910 ? "heart" : id <= 1913 ? "full" : "spin";
            // Skips the year and month and keeps eight characters, such as "04 11:00".
            reminders.push_back(fmt::format("{} {}", kind, reminder["time"].get<std::string>().substr(8, 8)));
        }
        return reminders;
    }
};

TEST_F(RemindersTest, LeavingSchedulesWhatIsDueAndComingBackCancelsIt) {
    // In the fourth case the next heart is due in 610 seconds, at 12:10, and the two after it take
    // another hour, so the hearts are full at 13:10. The spin is due after 42010 seconds, at
    // 23:40, and moves to 11:40 the next morning. In the last case unlimited hearts run for 7210
    // seconds: the heart reminder is dropped and the full one waits for their end at 14:00.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {R"({"currentLevelId": 1, "hearts": 1, "timeToRegenerateHeart": 610})", {}},
        {R"({"currentLevelId": 12})", {"play 04 11:00"}},
        {R"({"currentLevelId": 2, "hearts": 4, "timeToRegenerateHeart": 610})", {"play 04 11:00", "full 03 12:10"}},
        {R"({"currentLevelId": 12, "hearts": 2, "timeToRegenerateHeart": 610, "roulette": {"timeUntilFreeSpin": 42010}})",
         {"play 04 11:00", "heart 03 12:10", "full 03 13:10", "spin 04 11:40"}},
        {R"({"currentLevelId": 9, "hearts": 2, "timeToRegenerateHeart": 610, "unlimitedHeartsTime": 7210,
             "roulette": {"timeUntilFreeSpin": 600}})",
         {"play 04 11:00", "full 03 14:00"}},
    };
    for (const auto& [profile, expected] : cases) {
        SCOPED_TRACE(profile);
        Quit();
        Start(profile);
        engine::Engine::SetFocus(false);
        EXPECT_EQ(Reminders(), expected);
        engine::Engine::SetFocus(true);
        EXPECT_THAT(Scheduled(), IsEmpty());
    }
}

TEST_F(RemindersTest, QuittingSchedulesThemUnlessPermissionIsDenied) {
    Start(R"({"currentLevelId": 2})");
    Quit();
    ASSERT_THAT(Scheduled(), SizeIs(1));
    EXPECT_EQ(Scheduled()[0]["title"], "Orvanta");
    // Android does not show a notification whose channel does not exist, so the id must be one
    // declared in the same file.
    EXPECT_EQ(Scheduled()[0]["channel"], nlohmann::json::parse(FileText("notifications.json"))["channels"][0]["id"]);

    Restart();
    // Denied while the game runs, so it is the quit that has to respect it. The cast throws if
    // another implementation is in use.
    dynamic_cast<platform::LocalNotifications&>(*platform::Platform::Current().notifications).permission =
        platform::Notifications::Permission::Denied;
    Quit();
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST(ComfortableTimeTest, MovesTheNightToEleven) {
    const auto at = [](int hour, int minute) {
        // A minute has 60'000 milliseconds; an hour above 23 stands for the next day.
        return platform::UnixEpoch + platform::Timestamp{hour * 60 + minute} * 60'000;
    };
    // Times from 23:00 until just before 10:00 move to eleven and keep their minutes: 23:40
    // becomes 11:40 the next day, 9:59 becomes 11:59 the same day. 10:00 and 22:59 are the
    // outermost times that stay.
    const std::pair<platform::Timestamp, platform::Timestamp> cases[] = {{at(23, 40), at(24 + 11, 40)},
                                                                         {at(0, 0), at(11, 0)},
                                                                         {at(9, 59), at(11, 59)},
                                                                         {at(10, 0), at(10, 0)},
                                                                         {at(22, 59), at(22, 59)}};
    for (const auto& [time, moved] : cases)
        EXPECT_EQ(services::LocalNotificationsController::GetComfortableTime(time), moved);
}

}  // namespace
