#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "frame/Vocabulary.h"

namespace frame {

/// Plays the three tunes in random order, fading between them. While the music switch is off nothing starts or
/// raises music.
class MusicManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    void PlayMusic() { StartMusic(); }
    void StartMusic();
    void StartMusic(float delay);
    void StopMusic();
    /// While muted, a new track starts silent too.
    void Mute(bool enable, float time, Callback onComplete = {});
    void FadeUp(float time, Callback onComplete = {});
    void FadeDown(float time, Callback onComplete = {}) { FadeTo(0, time, onComplete); }
    void SetVolume(float volumeValue);

private:
    void Update() override;
    void OnChangedEnableMusic();
    void FadeTo(float volume, float time, const Callback& onComplete);
    std::string GetFileName();

    Ref<AudioSource> _audioSource;
    float _maxVolume = 0.5f;
    AudioClip _audioClip;
    std::vector<std::string> _poolFileNames;
    std::string _currentFileName;
    TweenSlot _volumeLtd, _delayStartMusic, _stopLtd;
    bool _mute = false;
};

}  // namespace frame
