#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"
#include "level/rules/ChipInfo.h"

namespace level {

using ChipViews = std::vector<Ref<ChipObject>>;

/// Keeps chip views for reuse.
class ChipObjectPool {
public:
    /// Resting views wait under `shelf`, so that they outlive the deck group they came from.
    void Init(Node& shelf) { _shelf = shelf; }

    /// Null when the template cannot be used.
    ChipObject* GetChip(TypeChip typeChip, Node& parent);
    void Return(ChipObject& chip);

private:
    static constexpr std::size_t MaxSizePool = 200;

    Ref<Node> _shelf;
    std::map<TypeChip, ChipViews> _pool;
};

}  // namespace level
