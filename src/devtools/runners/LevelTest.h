#pragma once

#include <deque>
#include <string>

#include "devtools/runners/LevelRunner.h"

namespace devtools {

/// Loads every level file of its range in turn.
class LevelTest final : public LevelRunner {
public:
    TypeTest GetTypeTest() const override { return TypeTest::Level; }
    int GetGameDifficulty() const override { return 0; }
    void Start() override;
    void OnUpdate() override;

private:
    std::deque<std::string> _pathToXmlFiles;
};

}  // namespace devtools
