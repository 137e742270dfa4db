#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "platform/graphics/GraphicsDevice.h"

namespace engine {

class Node;

/// A mesh with all that is needed to draw it, and no further tie to the scene.
struct Drawable {
    const Mesh* mesh;
    Affine world;
    /// The node's own rectangle, which circles and alpha sprites are laid over.
    Rect rect;
    /// In the world.
    Rect clip;
    Color color;
    bool additive = false;
    /// Paints where a white picture is see-through.
    bool inverted = false;

    platform::Program program = platform::Program::Plain;
    platform::Stencil stencil;
    /// The program's one setting: how grey, where the circle fades, how much is subtracted.
    float amount = 0;
    /// Of the circle, as parts of half the rectangle.
    Vec2 radii{1, 1};
    std::shared_ptr<const Picture> alphaPicture;

    /// Whether nothing behind it shows anywhere in that part of the world.
    bool Covers(const Rect& area) const;
};

/// Replaces `drawables` by what can be seen of the scene within `view`, back to front; with a `subject`, by what can be
/// seen of that node. They point at the graphics' meshes, so they last only until the scene changes.
void CollectDrawables(const Rect& view, const Node* subject, std::vector<Drawable>& drawables);

}  // namespace engine
