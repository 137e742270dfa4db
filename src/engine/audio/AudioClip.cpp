/*
 * Opens an Ogg file by resource path; an absent file is noted in Resources::Missing, one that
 * fails to open is logged, and both give an empty clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Logger.h"
#include "engine/resources/Resources.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view path) {
    const std::string name = std::string(path) + ".ogg";
    AudioClip clip;
    if (const auto location = Resources::Locate(name)) {
        clip._file = platform::AudioFile::Open(*location);
        if (!clip) Logger::Error(name + ": not an Ogg Vorbis file");
    } else {
        Resources::Missing.insert(name);
    }
    return clip;
}

}  // namespace engine
