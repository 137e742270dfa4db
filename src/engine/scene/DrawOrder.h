#pragma once

#include <vector>

#include "engine/scene/Sorting.h"

namespace engine {

/// What a node inherits from the components above it.
struct DrawState {
    int layer = 0;
    int order = 0;
    float alpha = 1;
    /// In the world: the intersection of the rectangle masks.
    Rect clip{{-1e9f, -1e9f}, {1e9f, 1e9f}};
    /// The innermost stencil mask or cut-out.
    Component* mask = nullptr;
    /// The innermost canvas with a place of its own, and the innermost sorting group.
    const Canvas* canvas = nullptr;
    const SortingGroup* group = nullptr;
};

/// Something with a place in the drawing order: a graphic, or an area that takes presses.
class Placed : public Sortable {
public:
    enum class Kind { Graphic, HitArea };

    Placed* AsPlaced() final { return this; }
    virtual Kind GetKind() const = 0;
};

struct DrawItem {
    Placed* placed;
    DrawState state;
};

/// Fills `items` with the running components of one kind, back to front. Whatever is at scale 0 is left out, and so
/// are graphics under a group of alpha 0.
void CollectInDrawOrder(Placed::Kind kind, std::vector<DrawItem>& items);

}  // namespace engine
