/*
 * Drives the real analytics and attribution code and compares the lines that Reports() reads back
 * from the event file. Because Reports() returns what was added since its previous call, an
 * expectation covers just the calls made since the one before it, and StartQuietly() has to drain
 * the start-up reports first. The last test needs no game and writes to an EventLog of its own in
 * a temporary folder.
 */
#include "engine/core/Strings.h"
#include "platform/local/EventLog.h"
#include "play/services/ServicesFixture.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsflyerProvider.h"

namespace {

using namespace testing;
using services::AppsflyerProvider;
using AnalyticsTest = support::ServicesFixture;

TEST_F(AnalyticsTest, OneLevelIsOpenAtATime) {
    StartQuietly();
    services::AnalyticsManager& analytics = frame::Root().AnalyticsManager();
    analytics.StartProgressionEvent(4);
    analytics.StartProgressionEvent(5);
    // Level 5 was refused because 4 is still open, and this end closes whatever is open under the
    // id passed here, so 6 is reported although 4 was started. The duration is cut, not rounded:
    // 12.9 gives 12. The second end finds nothing open and reports nothing.
    analytics.EndProgressionEvent(6, false, 12.9f, {{"star", 1}}, {{"coins", 900}, {"undo", 2}});
    analytics.EndProgressionEvent(6, true, 20, {}, {});
    EXPECT_THAT(
        Reports(),
        ElementsAre(
            R"(analytics progression_start location="4")", "analytics level_start level_id=4",
            R"(analytics progression_end location="6" success=false duration=12 earned.star=1 spent.coins=900 spent.undo=2)",
            "analytics level_end level_id=6"));
}

TEST_F(AnalyticsTest, TutorialStepsAreFramedAndCoinSpendsAreNamed) {
    StartQuietly(R"({"currentLevelId": 3, "countCoins": 500})");
    for (const int step : {1, 2, 3}) frame::Root().AnalyticsManager().SetTutorialStep(step);
    // Three steps give four reports: an extra -1 leads the list, and the last step appears as -2
    // instead of 3.
    EXPECT_THAT(Reports(),
                ElementsAre(EndsWith("step=-1"), EndsWith("step=1"), EndsWith("step=2"), EndsWith("step=-2")));

    User().DecrementCountCoins(200, "roulette_spin", true);
    EXPECT_THAT(
        Reports(),
        ElementsAre(
            R"(analytics virtual_purchase id="roulette_spin" type="roulette_spin" amount=1 price=200 currency="coins")",
            "analytics user_property count_coins=300"));
}

TEST_F(AnalyticsTest, AttributionSendsTextsInOrder) {
    StartQuietly();
    AppsflyerProvider::StartLevel(false, "standard", "main", 1, AppsflyerProvider::BalanceId(1));
    AppsflyerProvider::FinishLevel(true, "standard", 10, AppsflyerProvider::BalanceId(10), "win");
    EXPECT_THAT(
        Reports(),
        ElementsAre(
            R"(attribution g_start_level is_fake="False" level_type="standard" placement="main" level_order="1" balance_id="-1825302908")",
            R"(attribution g_finish_level is_fake="True" level_type="standard" level_order="10" balance_id="1095701780" result="win")"));
}

TEST(EventLogTest, KeepsTheNewestWholeLinesWithinItsLimit) {
    const support::TemporaryFolder folder;
    const platform::EventLog log(folder / "events.jsonl", 2000);
    // The text holds a line break, which must be escaped to keep one event on one line, and a byte
    // that is not valid UTF-8, which must not make the write fail.
    for (int i = 0; i <= 200; ++i) log.Write("sink", "event", {{"number", i}, {"text", "line\nbreak \xff"}});

    const std::string file = *platform::ReadFile(folder / "events.jsonl");
    EXPECT_LE(file.size(), 2000);
    const auto lines = engine::Split(file, "\n");
    ASSERT_GT(lines.size(), 5);
    // The numbers must run up to 200 without a gap, so with 20 lines left the first has to be 181.
    // Parsing also proves that trimming cut no line in half.
    int number = 200 - static_cast<int>(lines.size());
    for (const std::string_view line : lines) EXPECT_EQ(nlohmann::json::parse(line)["params"]["number"], ++number);
}

}  // namespace
