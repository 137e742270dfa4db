#pragma once

#include <memory>

#include "engine/animation/Ease.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Element.h"

namespace engine {

enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Width, Height, Fill, Active, Sprite };

/// One property of one node that some clip moves.
struct Channel {
    std::string node;
    Property property = Property::X;
    bool optional = false;
    Origin origin;

    /// Such a property jumps from key to key.
    bool IsSwitch() const { return property == Property::Active || property == Property::Sprite; }
};

struct Track {
    struct Key {
        float time = 0;
        /// For a sprite, its index in the file's list.
        float value = 0;
        Ease ease = Ease::InOutSine;
    };

    size_t channel = 0;
    std::vector<Key> keys;

    float ValueAt(float time) const;
};

struct Clip {
    struct Event {
        float time = 0;
        std::string name, argument;
    };

    std::string name, next;
    float length = 1, blend = 0.12f;
    int layer = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

struct Transition {
    /// An empty `from` is any clip.
    std::string trigger, from, to;
};

/// The content of an animation file.
struct Clips {
    static constexpr int Layers = 2;

    /// Read once and kept. Null, with an error logged, when the file cannot be used.
    static std::shared_ptr<const Clips> Load(const std::string& path);

    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
    std::vector<Transition> transitions;
    std::vector<Channel> channels;
    std::vector<Sprite> sprites;
};

}  // namespace engine
