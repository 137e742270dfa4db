#pragma once

#include <map>

#include "platform/AudioOutput.h"

namespace platform {

/// Makes no sound, but its voices last as long as real ones, by the game's clock.
class SilentAudio final : public AudioOutput {
public:
    void Stop(Voice voice) override { _voices.erase(voice); }
    void SetVolume(Voice, float) override {}
    std::optional<float> Position(Voice voice) const override;
    void Advance(float seconds) override;

private:
    struct Playback {
        float length;
        bool loop;
        double elapsed = 0;
    };

    void Start(Voice voice, const AudioFile& file, float volume, bool loop) override;

    std::map<Voice, Playback> _voices;
};

}  // namespace platform
