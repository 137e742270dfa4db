/*
 * Kills the running game at random moments and checks that its profile still loads and has lost
 * nothing. Each round writes a script from the level reached, runs the driver as a separate
 * process on one shared data folder, sends SIGKILL after a random delay and reads the profile from
 * disk. That profile is compared with the one of the round before and with the last one the driver
 * printed. It then becomes the start of the next round, so progress adds up over the kills.
 */
#include <csignal>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/resources/Json.h"
#include "platform/Preferences.h"
#include "state/User.h"
#include "support/Endurance.h"
#include "support/Process.h"

namespace {

using namespace support;
using state::ProfileData;

/// The last profile that the driver reported as saved. Only a tap may have failed, when a dialog came between.
std::optional<ProfileData> LastReportedProfile(std::string_view script, std::string_view output) {
    constexpr std::string_view Key = R"("profile":)";
    std::optional<ProfileData> profile;
    const auto commands = engine::Split(script, "\n");
    auto command = commands.begin();
    // The kill can cut a line in half, so the output ends at its last newline. Without a newline,
    // npos + 1 wraps to 0 and nothing is left to check.
    for (const std::string_view line : engine::Split(output.substr(0, output.rfind('\n') + 1), "\n")) {
        // Answers and commands are paired by position. The increment stands in the first operand
        // of ||, so it happens for each line, whether or not the line is parsed.
        EXPECT_TRUE((command++)->starts_with("tap-control") || engine::Json::Parse(line)["ok"].Or(false)) << line;
        if (const auto key = line.find(Key); key != line.npos) {
            // Leaves out the last character, the brace that closes the answer:
            // {"ok":true,"profile":{...}} gives {...}. So "profile" must stay the last key.
            profile = ProfileData::Parse(line.substr(key + Key.size(), line.size() - key - Key.size() - 1));
            EXPECT_TRUE(profile) << line;
        }
    }
    return profile;
}

void ExpectNothingLost(const ProfileData& before, const ProfileData& after) {
    const auto flagsOf = [](const ProfileData& profile) {
        const auto names = std::views::transform(profile.flags, &state::FlagInfo::_name);
        return std::set(names.begin(), names.end());
    };
    EXPECT_GE(after.currentLevelId, before.currentLevelId);
    EXPECT_GE(after.latestPurchases.size(), before.latestPurchases.size());
    // std::ranges::includes needs sorted ranges, which the sets provide. Flags may be added but
    // not dropped.
    EXPECT_TRUE(std::ranges::includes(flagsOf(after), flagsOf(before)));
}

std::string ScriptFrom(int level, engine::Random& dice) {
    const std::string buyAPack =
        "settle\ntap-control Navigation/Buttons/Store\nwait 1\ntap-control small_pack/Real\n"
        "wait 1\ntap-control ConfirmPurchase\nwait 1\nstate\n";
    std::string script;
    // From level 6 this makes 99 steps, to levels 7 to 105. Each ends with "state", so the output
    // holds a recent profile to compare with.
    for (int next = level + 1; next < level + 100; ++next) {
        script += dice.Pick(std::array<std::string, 4>{buyAPack, "monkey 5\nstate\n", "settle\nstate\n", ""});
        script += fmt::format("autoplay {}\nstate\n", next);
    }
    return script;
}

TEST(KillTest, TheProfileLoadsAndNothingSavedIsLost) {
    const TemporaryFolder folder;
    engine::Random dice(Seed());
    ProfileData saved = ProfileAtLevel(6);
    platform::Preferences(folder / "prefs.json").SetString("profile", saved.ToJson(false));

    const int kills = Setting("ORVANTA_KILLS", 6);
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}, from {}", kill, saved.ToJson(false)));
        const std::string script = ScriptFrom(saved.currentLevelId, dice);
        Process game({BuiltProgram("orvanta-drive"), "--data-dir", folder.Path(), "--seed",
                      std::to_string(dice.Range(0, 1'000'000))},
                     script);
        // One kill in four falls on the launch, which writes several times.
        if (kill % 4 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(dice.Range(0, IsSanitized ? 600 : 100)));
        } else {
            // These kills wait for the first answer and so fall into play. With the default of 6
            // kills, only the fourth hits the launch.
            ASSERT_TRUE(Eventually([&] { return !game.Output().empty(); })) << game.ErrorOutput();
            std::this_thread::sleep_for(std::chrono::milliseconds(dice.Range(0, IsSanitized ? 1500 : 300)));
        }
        game.Signal(SIGKILL);
        // Fails if the game had already crashed or come to the end of its script before the
        // signal.
        ASSERT_EQ(game.EndingSignal(), SIGKILL) << game.ErrorOutput();

        const auto loaded = ProfileData::Parse(platform::Preferences(folder / "prefs.json").GetString("profile"));
        ASSERT_TRUE(loaded);
        ExpectNothingLost(saved, *loaded);
        if (const auto reported = LastReportedProfile(script, game.Output())) ExpectNothingLost(*reported, *loaded);
        EXPECT_EQ(CountStarsEarned(*loaded), loaded->currentLevelId - 1) << "a win or a building is half saved";
        saved = *loaded;
    }
    RecordProperty("level", saved.currentLevelId);
    RecordProperty("purchases", static_cast<int>(saved.latestPurchases.size()));
}

}  // namespace
