#pragma once

#include <memory>

#include "platform/AudioOutput.h"

namespace platform {

/// Plays through the sound card.
class MixerAudio final : public AudioOutput {
public:
    /// Null when there is no audio device.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    std::optional<float> Position(Voice voice) const override;

private:
    struct Channels;

    MixerAudio();
    void Start(Voice voice, const AudioFile& file, float volume, bool loop) override;

    std::unique_ptr<Channels> _channels;
};

}  // namespace platform
