#pragma once

#include <filesystem>
#include <optional>

namespace platform {

/// An Ogg Vorbis file.
struct AudioFile {
    std::filesystem::path path;
    float length = 0;

    /// Reads the length without decoding; nothing for a file that is not Ogg Vorbis.
    static std::optional<AudioFile> Open(const std::filesystem::path& path);
    /// Music is streamed, one track at a time; effects are decoded once and mixed.
    bool IsMusic() const { return length > 15; }
};

/// Plays files. Each playback is a voice; operations on a voice that has ended do nothing.
class AudioOutput {
public:
    /// Never 0.
    using Voice = int;

    virtual ~AudioOutput() = default;

    Voice Play(const AudioFile& file, float volume, bool loop);
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    /// Seconds into the file; nothing once the voice has ended.
    virtual std::optional<float> Position(Voice voice) const = 0;
    /// Tells an output without a clock of its own that time has passed.
    virtual void Advance(float /*seconds*/) {}

protected:
    virtual void Start(Voice voice, const AudioFile& file, float volume, bool loop) = 0;
};

}  // namespace platform
