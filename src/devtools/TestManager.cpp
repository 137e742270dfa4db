#include "devtools/TestManager.h"

#include <algorithm>

namespace devtools {

TestManager::TestManager() {}

void TestManager::OnUpdate() {
    for (const auto& test : _tests) test->OnUpdate();
}

int TestManager::GetGameDifficulty() const {
    const ITest* test = GetRunTest();
    return test ? test->GetGameDifficulty() : -1;
}

ITest* TestManager::GetRunTest() const {
    const auto found = std::ranges::find_if(_tests, &ITest::IsRun);
    return found == _tests.end() ? nullptr : found->get();
}

ITest* TestManager::GetTest(TypeTest type) const {
    const auto found = std::ranges::find(_tests, type, &ITest::GetTypeTest);
    return found == _tests.end() ? nullptr : found->get();
}

}  // namespace devtools
