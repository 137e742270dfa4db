#pragma once

#include <memory>
#include <vector>

#include "devtools/runners/ITest.h"

namespace devtools {

/// Owns the automatic level runners.
class TestManager : public Object {
public:
    TestManager();

    void OnUpdate();

    bool IsRun() const { return GetRunTest() != nullptr; }
    /// The running one's, or -1.
    int GetGameDifficulty() const;
    /// Both are null when there is none.
    ITest* GetRunTest() const;
    ITest* GetTest(TypeTest type) const;

    void StartLevelTest(int levelStart, int levelEnd, int speed);
    void StopLevelTest();
    void StartLevelAbTest(int levelStart, int levelEnd, int difficulty, int attempt, int speed);
    void StopLevelAbTest();

private:
    std::vector<std::unique_ptr<ITest>> _tests;
};

}  // namespace devtools
