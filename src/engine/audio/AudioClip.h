#pragma once

#include <optional>
#include <string_view>

#include "platform/AudioOutput.h"

namespace engine {

/// A sound or a piece of music. Cheap to copy; an empty one tests false and plays nothing.
class AudioClip {
public:
    /// By resource path without ".ogg", such as "sounds/coins". A missing one is noted and comes back empty.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return _file.has_value(); }
    /// In seconds.
    float Length() const { return _file ? _file->length : 0; }

private:
    friend class AudioSource;

    std::optional<platform::AudioFile> _file;
};

}  // namespace engine
