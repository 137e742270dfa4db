#pragma once

#include <optional>

#include "engine/animation/Clips.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

/// A channel tied to the node that it moves, with that node's pose in the template.
class Binding {
public:
    /// Reports a node or component that the channel needs and that is not there.
    Binding(const Channel& channel, Node& animated);

    /// The value that stands for the template's pose.
    float Rest() const { return _rest; }
    float Current() const { return _current; }
    void Write(float value, const Clips& clips);

    /// What the playing clips ask for in this frame, if anything.
    std::optional<float> wanted;
    /// Where a blend started.
    float blendFrom = 0;
    /// The layer that moved it last.
    int layer = 0;

private:
    bool Capture();

    Property _property;
    Ref<Node> _node;
    Ref<Graphic> _graphic;
    Ref<Image> _image;
    Ref<CanvasGroup> _group;
    Sprite _restSprite;
    /// What offsets and factors apply to.
    float _base = 0;
    float _rest = 0, _current = 0;
};

}  // namespace engine
