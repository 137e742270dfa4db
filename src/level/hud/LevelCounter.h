#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Prefab.h"
#include "frame/Vocabulary.h"

namespace level {

/// Field: `activeObject`, the lit mark.
class LevelPoint final : public Component {
public:
    void Describe(Fields& fields) override;
    void Enable(bool smoothly);
    void Disable(bool smoothly);

private:
    Ref<Node> _activeObject;
    TweenSlot _scaleLtd;
};

/// One point for each part of a level, lit when that part begins. Fields: `levelPointPrefab`, `root`.
class LevelCounter final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCountLevel(int countLevels);
    /// `leftCount` is the number of parts after the one that begins.
    void UpdateCountCompletedLevels(int leftCount);

private:
    Prefab _levelPointPrefab;
    Ref<Node> _root;
    std::vector<Ref<LevelPoint>> _levelPoints;
};

}  // namespace level
