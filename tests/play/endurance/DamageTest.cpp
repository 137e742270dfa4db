/*
 * Feeds the game damaged profiles, preference files, level files, texts and remote settings, and
 * checks that it still starts, plays on and warns where nothing could be read. ForEachMutant
 * drives this: it quits the running game, empties the collected warnings and events, and hands a
 * damaged copy to a check, which stores the copy first and starts the game afterwards. The
 * warnings come from a logger subscription made in the fixture's constructor. The test of lost
 * flags builds its profiles field by field instead.
 */
#include "devtools/RemoteSettings.h"
#include "engine/core/Time.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "frame/MainController.h"
#include "level/GameBoard.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "state/User.h"
#include "state/profile/Counting.h"
#include "support/AssetOverlay.h"
#include "support/Endurance.h"
#include "support/Mutation.h"

namespace {

using namespace support;
using engine::Resources;
using frame::Root;
using testing::HasSubstr;

class DamageTest : public EnduranceTest {
protected:
    DamageTest() {
        // This sets only what is printed. The tests look for warnings even when the printed level
        // is Error, so they collect them from OnLine.
        engine::Logger::PrintedLevel = std::getenv("ORVANTA_LOG") ? engine::LogLevel::Info : engine::LogLevel::Error;
        engine::Logger::OnLine.Subscribe(this, [this](engine::LogLevel level, std::string_view line) {
            // Lines of other levels are left out, so an error in the log does not satisfy a test
            // that waits for a warning.
            if (level == engine::LogLevel::Warning) warnings.append(line).append("\n");
        });
    }

    /// Tries one damaged copy of the text after another, each with up to `maxFaults` faults.
    void ForEachMutant(const std::string& text, int maxFaults, const std::function<void(const std::string&)>& check) {
        // Ends at the first failure, so the failing mutant is not buried under the reports of
        // later ones.
        for (int left = CountMutants(); left > 0 && !HasFailure(); --left) {
            // The upper end of Range is exclusive, hence the + 1: with maxFaults 6 a mutant gets 1
            // to 6 faults.
            const std::string mutant = Mutate(text, dice, dice.Range(1, maxFaults + 1));
            SCOPED_TRACE(fmt::format("seed {}, with\n{}", options.seed, mutant.substr(0, 20'000)));
            // The game of the previous mutant has to be gone before the clearing, or what it logs
            // while quitting would count for the next one.
            Quit();
            warnings.clear();
            TakeEvents();
            check(mutant);
        }
    }

    /// A profile in which every feature has left its marks.
    std::string PlayedProfile() {
        StartAtLevel(28);
        EXPECT_TRUE(CanPlayOn());
        EXPECT_TRUE(SettlesAtHome());
        // Taken while the game still runs. The Quit after it lets a caller put another profile in
        // place and start afresh.
        const std::string profile = User().GetSave(true);
        Quit();
        return profile;
    }

    bool PlayFor(int frames) {
        // The end is worked out once, when the lambda is made: called at frame 1000 with 600, the
        // player goes on until the frame count is at least 1600.
        return player.PlayUntil(
            [end = engine::Time::FrameCount() + frames] { return engine::Time::FrameCount() >= end; });
    }

    // Collected since the last clearing, one warning to a line. Tests search it for a tag or a
    // path.
    std::string warnings;

    // Lives as long as the fixture, so a damaged file stays in place through each Quit and start
    // of a test.
    AssetOverlay damagedAssets;
};

TEST_F(DamageTest, Profiles) {
    ForEachMutant(PlayedProfile(), 6, [this](const std::string& profile) {
        Store("profile", profile);
        // Storing mends broken characters.
        const std::string stored = platform::Preferences(dataFolder / "prefs.json").GetString("profile");
        Start();
        // The stored text decides, not the mutant, since storing can change it. A warning is due
        // only if something was stored and it does not parse.
        if (!stored.empty() && !state::ProfileData::Parse(stored)) {
            EXPECT_THAT(warnings, HasSubstr("[User]"));
        }
        Drive("monkey 4");
        // At the highest level number a win does not show.
        ASSERT_TRUE(User().GetCurrentLevelId() == state::MaxCount ? SettlesAtHome() : CanPlayOn());
    });
}

// Stories, lessons and offers that a player meets one by one all fall due at the same launch here.
TEST_F(DamageTest, ProfilesThatHaveLostTheirFlags) {
    for (int left = CountMutants(); left > 0 && !HasFailure(); --left) {
        // 2 and 3 stand twice in the list, so they are drawn twice as often as the other levels.
        const int level = dice.Pick(std::array{1, 2, 2, 3, 3, 4, 11, 20, 26, 60});
        state::ProfileData profile = ProfileAtLevel(level);
        profile.flags.clear();
        profile.countStar = dice.Pick(std::array{0, 1, 5});
        profile.starChest.countStar = dice.Pick(std::array{0, 19, 20});
        profile.countGameLaunches = dice.Pick(std::array{0, 9});
        profile.currentVersionGame = dice.Pick(std::array{-1, 0});
        SCOPED_TRACE(profile.ToJson(false));
        Quit();
        Start(profile.ToJson(false));
        Drive(fmt::format("monkey {}", dice.Range(0, 10)));
        ASSERT_TRUE(CanPlayOn());
        ASSERT_TRUE(SettlesAtHome());
    }
}

TEST_F(DamageTest, PreferenceFiles) {
    options.device.country = "de";
    // Called for the prefs.json that it leaves in the data folder. The returned text is not
    // needed.
    PlayedProfile();
    ForEachMutant(*platform::ReadFile(dataFolder / "prefs.json"), 3, [this](const std::string& file) {
        dataFolder.Write("prefs.json", file);
        Start();
        // Only a file without a JSON object at its top must be reported. One that still parses may
        // have lost any of its values, and then the game just has to start and play.
        if (!engine::Json::Parse(file).IsObject()) {
            EXPECT_THAT(warnings, HasSubstr("prefs.json could not be read"));
        }
        ASSERT_TRUE(Played(PlayFor(600)));
        EXPECT_TRUE(Root().HasMainScene());
    });
}

TEST_F(DamageTest, LevelFiles) {
    for (const int number : {5, 16}) {
        const std::string path = fmt::format("Data/Levels/Level_{}.xml", number);
        // The file is read once, before its first damaged copy is written, so faults do not pile
        // up from mutant to mutant.
        ForEachMutant(*Resources::Read(path), 4, [&](const std::string& file) {
            damagedAssets.Write(path, file);
            StartAtLevel(number);
            const level::GameBoard& board = level::CurrentBoard();
            // The path in a warning marks a refused level. This works only because the warnings
            // were emptied before the start.
            const auto isRefused = [&] { return warnings.find(path) != std::string::npos; };
            ASSERT_TRUE(Played(
                player.PlayUntil([&] { return isRefused() || board.StateBoard == frame::StateBoard::Complete; })));
            // The damage may have made it too hard to win, but it must come to an end.
            ASSERT_TRUE(SettlesAtHome());
        });
    }
}

TEST_F(DamageTest, TextFiles) {
    const std::string path = "Data/Localizations/game_text_russian.txt";
    options.device.language = platform::SystemLanguage::Russian;
    ForEachMutant(*Resources::Read(path), 300, [&](const std::string& file) {
        damagedAssets.Write(path, file);
        StartAtLevel(dice.Pick(std::array{1, 22}));
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(Played(PlayFor(60)));
            Drive("monkey 0.5");
            Texts();  // Lays them out.
        }
        Quit();
        // The exchange also empties the list, so a text missed under one mutant is not held
        // against the next.
        for (const std::string& text : std::exchange(Resources::Missing, {})) EXPECT_THAT(warnings, HasSubstr(text));
    });
}

TEST_F(DamageTest, RemoteConfigurations) {
    // The value of "cheaters" is itself JSON inside a string, so damage can hit the outer text,
    // the inner text or both.
    const std::string config = R"({"version": 3, "enabled": true,
        "cheaters": "{\"cheaters\": [{\"name\": \"Ann\", \"key\": \"12\"}, {\"name\": \"Bo\", \"key\": \"34\"}]}"})";
    ForEachMutant(config, 3, [this](const std::string& file) {
        dataFolder.Write("remote_config.json", file);
        Start();
        const engine::Json values = engine::Json::Parse(file);
        const engine::Json list = values.IsObject() ? values["cheaters"] : engine::Json();
        // If the outer object survives but the inner text has lost its closing brace, a warning is
        // due. If "cheaters" is gone or no longer a text, none is demanded.
        if (!values.IsObject() || (list.IsText() && !engine::Json::Parse(list.Text()).IsObject())) {
            EXPECT_THAT(warnings, HasSubstr("[Remote"));
        }
        // Whatever the damage does to the list, this device must not be taken for an entry on it.
        EXPECT_FALSE(Root().RemoteSettings().CheckIsCheater(options.device.id));
    });
}

}  // namespace
