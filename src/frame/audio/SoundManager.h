#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "frame/Vocabulary.h"

namespace frame {

/// Plays effects on the audio sources of its node. When all are busy a sound is dropped.
class SoundManager final : public Component {
public:
    void Init();
    void SetVolume(float volumeValue);
    void PlaySound(const std::string& soundName, float delay = 0);

private:
    std::vector<Ref<AudioSource>> _audioSources;
    std::map<std::string, AudioClip> _loadedAudioClips;
};

/// Lets clips play a sound: <Event name="SoundPlay" argument="coins"/>.
class PlaySound final : public Component {
public:
    static void SoundPlay(const std::string& pathToSound);
    bool OnAnimationEvent(std::string_view name, std::string_view argument) override;
};

}  // namespace frame
