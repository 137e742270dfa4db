/*
 * Creates one runner of each kind up front, forwards updates to them, and finds them by type or by
 * whether they run. Starting a run first copies the caller's numbers into the runner's public
 * fields, because `Start` takes no arguments and works from those.
 */
#include "devtools/TestManager.h"

#include <algorithm>

#include "devtools/runners/LevelAbTest.h"
#include "devtools/runners/LevelTest.h"

namespace devtools {

TestManager::TestManager() {
    _tests.push_back(std::make_unique<LevelTest>());
    _tests.push_back(std::make_unique<LevelAbTest>());
}

void TestManager::OnUpdate() {
    for (const auto& test : _tests) test->OnUpdate();
}

int TestManager::GetGameDifficulty() const {
    const ITest* test = GetRunTest();
    return test ? test->GetGameDifficulty() : -1;
}

ITest* TestManager::GetRunTest() const {
    // Takes the first match in order of creation, so with both running the level test is the one
    // reported.
    const auto found = std::ranges::find_if(_tests, &ITest::IsRun);
    return found == _tests.end() ? nullptr : found->get();
}

ITest* TestManager::GetTest(TypeTest type) const {
    const auto found = std::ranges::find(_tests, type, &ITest::GetTypeTest);
    return found == _tests.end() ? nullptr : found->get();
}

void TestManager::StartLevelTest(int levelStart, int levelEnd, int speed) {
    // The cast checks nothing at run time: it relies on the runner that reports `TypeTest::Level`
    // being the `LevelTest` made in the constructor.
    auto& test = static_cast<LevelTest&>(*GetTest(TypeTest::Level));
    test.LevelStart = levelStart;
    test.LevelEnd = levelEnd;
    test.Speed = speed;
    test.Start();
}

void TestManager::StopLevelTest() {
    GetTest(TypeTest::Level)->Stop();
}

void TestManager::StartLevelAbTest(int levelStart, int levelEnd, int difficulty, int attempt, int speed) {
    auto& test = static_cast<LevelAbTest&>(*GetTest(TypeTest::LevelAb));
    test.LevelStart = levelStart;
    test.LevelEnd = levelEnd;
    test.Difficulty = difficulty;
    test.Attempt = attempt;
    test.Speed = speed;
    test.Start();
}

void TestManager::StopLevelAbTest() {
    GetTest(TypeTest::LevelAb)->Stop();
}

}  // namespace devtools
