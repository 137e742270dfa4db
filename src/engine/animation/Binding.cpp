/*
 * Connects one animation channel to one property of a node. The constructor finds the node and
 * captures its starting state, and Write turns clip values into property values relative to that
 * state or as they are, depending on the property. A binding that finds no target stays in place
 * but writes nothing, so the positions of the others still match their channels.
 */
#include "engine/animation/Binding.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"

namespace engine {

Binding::Binding(const Channel& channel, Node& animated)
    : _property(channel.property), _node(channel.node.empty() ? &animated : animated.Find(channel.node)) {
    if (_node && Capture()) {
        // Starting at the rest value means that a first write of that same value leaves the node
        // untouched.
        _current = blendFrom = _rest;
        return;
    }
    // A null node makes Write do nothing. A missing target is reported unless the channel is
    // marked optional.
    _node = nullptr;
    if (channel.optional) return;
    channel.origin.Report(
        fmt::format("'{}' has no node '{}' with a {}", animated.Name(), channel.node, EnumName(_property)));
}

// Position and rotation values are offsets from the captured base: 10 on a node at x 200 gives
// 210. Width, height, alpha and fill are taken as they are, with the node's own value as rest.
// False means that the node lacks the component the property needs.
bool Binding::Capture() {
    const Node& node = *_node;
    switch (_property) {
        case Property::X: _base = node.AnchoredPosition().x; break;
        case Property::Y: _base = node.AnchoredPosition().y; break;
        case Property::Rotation: _base = node.LocalRotation(); break;
        case Property::Scale:
        case Property::ScaleX:
        case Property::ScaleY:
            // The comparison serves as an index: 1 picks y for ScaleY, 0 picks x otherwise.
            _base = node.LocalScale()[_property == Property::ScaleY];
            // Scale values are factors, so 1 is rest: 1.2 on a base of 0.5 gives 0.6.
            _rest = 1;
            break;
        case Property::Width: _rest = node.SizeDelta().x; break;
        case Property::Height: _rest = node.SizeDelta().y; break;
        case Property::Active: _rest = node.IsActiveSelf(); break;
        case Property::Alpha:
            _group = node.Get<CanvasGroup>();
            _graphic = node.Get<Graphic>();
            if (!_group && !_graphic) return false;
            // A canvas group takes precedence over a graphic on the same node, here and in Write.
            _rest = _group ? _group->Alpha() : _graphic->Alpha();
            break;
        case Property::Fill:
        case Property::Sprite:
            _image = node.Get<Image>();
            if (!_image) return false;
            _restSprite = _image->GetSprite();
            // Sprite values index the clips' sprite list from 0, so -1 is free to mean the sprite
            // the node started with.
            _rest = _property == Property::Fill ? _image->FillAmount() : -1;
            break;
    }
    return true;
}

void Binding::Write(float value, const Clips& clips) {
    // Writing only changes leaves a property that has come to rest free for code to move.
    if (std::exchange(_current, value) == value || !_node) return;
    Node& node = *_node;
    switch (_property) {
        case Property::X: return node.SetAnchoredPositionX(_base + value);
        case Property::Y: return node.SetAnchoredPositionY(_base + value);
        case Property::Rotation: return node.SetLocalRotation(_base + value);
        case Property::Scale:
        case Property::ScaleX: return node.SetLocalScaleX(_base * value);
        case Property::ScaleY: return node.SetLocalScaleY(_base * value);
        case Property::Width: return node.SetSizeX(value);
        case Property::Height: return node.SetSizeY(value);
        case Property::Active: return node.SetActive(value != 0);
        case Property::Alpha: return _group ? _group->SetAlpha(value) : _graphic->SetAlpha(Clamp01(value));
        case Property::Fill: return _image->SetFillAmount(value);
        case Property::Sprite:
            // A negative value restores the captured sprite; others are cut to a whole index.
            return _image->SetSprite(value < 0 ? _restSprite : clips.sprites[static_cast<size_t>(value)]);
    }
}

}  // namespace engine
