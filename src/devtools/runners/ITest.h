#pragma once

#include "frame/Vocabulary.h"

namespace devtools {

enum class TypeTest { None, Level, LevelAb };

/// Something that drives the level board without a player.
class ITest : public Object {
public:
    virtual TypeTest GetTypeTest() const = 0;
    virtual bool IsRun() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual int GetGameDifficulty() const = 0;
    virtual void OnUpdate() = 0;
};

}  // namespace devtools
