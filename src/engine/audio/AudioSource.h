#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, in real time whatever the time scale. Switching it off stops it.
/// Fields: `volume`, `loop`.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { Stop(); }

    const AudioClip& Clip() const { return _clip; }
    /// Clip and looping apply from the next `Play`.
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From the beginning, after `delay` seconds.
    void Play(float delay = 0);
    void Stop();
    /// Also while it waits for its delay.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

private:
    void Update() override;

    AudioClip _clip;
    float _volume = 1;
    bool _loop = false;
    float _delayLeft = 0;
    platform::AudioOutput::Voice _voice = 0;
};

}  // namespace engine
