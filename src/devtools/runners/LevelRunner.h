#pragma once

#include "devtools/runners/ITest.h"

namespace devtools {

/// What both runners share: a range of levels, a speed for the whole game, and a wait between their acts.
class LevelRunner : public ITest {
public:
    /// A restart must not leave the game racing.
    ~LevelRunner() override { LevelRunner::Stop(); }

    bool IsRun() const final { return _isRun; }
    void Stop() override;

    /// Brought into range by `Start`.
    int LevelStart = 1;
    int LevelEnd = 1;
    int Speed = 100;

protected:
    void Run();
    /// Neither loading nor busy with a booster or the end of a level.
    static bool IsBoardAtRest();
    /// Has the level board load the root's pending level.
    static void LoadPendingLevel();

    /// Seconds of game time.
    float _delay = 0;

private:
    bool _isRun = false;
};

}  // namespace devtools
