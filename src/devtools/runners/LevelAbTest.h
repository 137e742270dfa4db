#pragma once

#include <string>

#include "devtools/runners/LevelRunner.h"

namespace level {
struct ChipInfo;
class ChipModel;
}  // namespace level

namespace devtools {

/// The results on one level so far.
struct LevelData {
    int LevelId = 0;
    int Attempt = 0;
    int CountWin = 0;
    int CountLose = 0;
};

/// Has a greedy bot play each level of its range `Attempt` + 1 times, and writes a line of results for each to
/// Test/LevelAbTest.txt in the data folder.
class LevelAbTest final : public LevelRunner {
public:
    TypeTest GetTypeTest() const override { return TypeTest::LevelAb; }
    int GetGameDifficulty() const override { return Difficulty; }
    /// Starts over when it already runs.
    void Start() override;
    void Stop() override;
    void OnUpdate() override;

    /// The free chip with the most partners, one in the deck counting double; null when none is free.
    static level::ChipInfo* ChooseChip(const level::ChipModel& chips);

    int Attempt = 1;
    int Difficulty = 0;

private:
    void StartLevel(int levelId);
    void RestartLevel();
    void CheckResult();
    void WriteResults() const;
    std::string BuildLine(bool pretty, bool detailed) const;

    LevelData _levelData;
    /// The lines of the finished levels.
    std::string _results;
};

}  // namespace devtools
