/*
 * Runs the tools that play levels by themselves and checks their speed, their range and the
 * results they write. The fixture records log lines from before the game starts, and a test then
 * starts a runner, from the panel or directly, and polls it until it stops. Runners speed up the
 * global time scale, so the tests also check that it returns to 1.
 */
#include "devtools/TestManager.h"
#include "devtools/runners/LevelAbTest.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "frame/MainScene.h"
#include "level/GameBoard.h"
#include "play/devtools/PanelFixture.h"

namespace {

using namespace testing;
using engine::Time;
using frame::Root;

class RunnersTest : public support::PanelFixture {
protected:
    RunnersTest() {
        // Subscribed before the start, so the warnings include those made while the game loads.
        // Lines of any level but Info count as warnings.
        engine::Logger::OnLine.Subscribe(&_reader, [this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Info ? log : warnings).emplace_back(line);
        });
        StartQuietly();
    }

    static devtools::TestManager& Runners() { return Root().TestManager(); }
    // Gives up after 120 and returns false, which is why callers assert on it.
    bool RunToTheEnd() {
        return WaitUntil([] { return !Runners().IsRun(); }, 120);
    }

    std::vector<std::string> log, warnings;

private:
    // Declared after the two vectors, so it is destroyed before them.
    engine::Object _reader;
};

TEST_F(RunnersTest, TheLevelRunnerLoadsEveryShippedFileAndEnds) {
    OpenPanel();
    Press("Tests");
    // A first level below the range must not stop the run or shift its start: as many starts are
    // expected as there are level files.
    Enter("First", "-4");
    Shot("panel_runners");
    Press("StartLevelTest");
    EXPECT_EQ(Time::Scale, 100);
    ASSERT_TRUE(RunToTheEnd());

    EXPECT_EQ(Time::Scale, 1);
    EXPECT_THAT(log, Contains("[Test] running levels complete").Times(1));
    EXPECT_THAT(warnings, IsEmpty());
    Wait(3);
    const int countFiles = static_cast<int>(engine::Resources::List("Data/Levels", ".xml").size());
    EXPECT_THAT(Events("attribution"), Contains("g_start_level").Times(countFiles));
    EXPECT_EQ(User().GetCurrentLevelId(), 3);
}

TEST_F(RunnersTest, TheLevelRunnerKeepsToItsRangeAndSpeed) {
    Runners().StartLevelTest(9, 10, 20);
    EXPECT_EQ(Time::Scale, 20);
    ASSERT_TRUE(RunToTheEnd());
    Wait(3);
    EXPECT_THAT(Events("attribution"), Contains("g_start_level").Times(3)) << "level 10 has two parts";
}

TEST_F(RunnersTest, TheAbRunnerPlaysARangeAndWritesItsLines) {
    OpenPanel();
    Press("Tests");
    // First level 0 is raised to 1 and difficulty 7 lowered to 3. Two attempts give three games
    // per level, so wins and losses add up to 3 on each line.
    for (const auto& [input, text] :
         {std::pair("AbFirst", "0"), {"AbLast", "2"}, {"AbAttempts", "2"}, {"AbDifficulty", "7"}}) {
        Enter(input, text);
    }
    Press("StartLevelAbTest");
    EXPECT_EQ(User().GetCurrentGameDifficulty(), 3);
    Wait(0.2f);
    Shot("ab_runner");
    EXPECT_THAT(TextOf("InfoLabel"), StartsWith("Level:1 \nCount:"));
    ASSERT_TRUE(RunToTheEnd());

    EXPECT_THAT(FileText("Test/LevelAbTest.txt"),
                MatchesRegex("Level:1 Win:3 Lose:0\nLevel:2 (Win:3 Lose:0|Win:2 Lose:1|Win:1 Lose:2|Win:0 Lose:3)\n"));
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_EQ(TextOf("InfoLabel"), "");
    EXPECT_EQ(Runners().GetGameDifficulty(), -1);
    EXPECT_EQ(User().GetCurrentLevelId(), 3);

    // Only level 45 is played although the second number is smaller. The pattern must match the
    // whole file, so the earlier lines have to be gone.
    Runners().StartLevelAbTest(45, 3, 3, 0, 100);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_THAT(FileText("Test/LevelAbTest.txt"), MatchesRegex("Level:45 (Win:2 Lose:0|Win:1 Lose:1|Win:0 Lose:2)\n"));
}

TEST_F(RunnersTest, ASpeedOutOfRangeIsOneAndARestartEndsTheRace) {
    // Zero, negative numbers and 150 all fall back to 1. The last case leaves the scale at 30,
    // which gives the restart something to reset.
    for (const auto& [speed, scale] : {std::pair(0, 1), {-5, 1}, {150, 1}, {30, 30}}) {
        Runners().StartLevelAbTest(1, 1, 0, 1, speed);
        EXPECT_EQ(Time::Scale, scale) << speed;
        Step();
    }
    Root().RestartGame(false);
    Wait(1);
    EXPECT_EQ(Time::Scale, 1);
}

TEST_F(RunnersTest, TheBotsTapDoesNothingWhileTheBoardHasNoViews) {
    Root().MainScene().EnableGameBoard(false, 0);
    Wait(1);
    level::GameBoard& board = level::CurrentBoard();
    // The chips exist in the controller but have no objects on the board yet, which is the state
    // this test needs.
    ASSERT_THAT(board.ChipObjects, IsEmpty()) << "the chips wait for a booster's introduction";
    board.ClickOnChip(*devtools::LevelAbTest::ChooseChip(board.ChipsController));
    EXPECT_THAT(board.ChipsController.GetChipsInDeck(true), IsEmpty());
}

TEST_F(RunnersTest, AResultFileThatCannotBeWrittenIsWarnedOf) {
    // A file takes the folder's name, so the result cannot be created below it. The run must still
    // end, with exactly one warning.
    dataFolder.Write("Test", "a file where the folder should be");
    Runners().StartLevelAbTest(1, 1, 0, 1, 100);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_THAT(warnings, ElementsAre(StartsWith("[LevelAbTest]=Could not write")));
}

}  // namespace
