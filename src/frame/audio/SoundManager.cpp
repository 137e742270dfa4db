/*
 * Plays short effects by name on a fixed set of audio sources, with clips cached after their first
 * load. `PlaySound` the component passes animation events on to the manager.
 */
#include "frame/audio/SoundManager.h"

#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace frame {

REGISTER_COMPONENT(SoundManager);
REGISTER_COMPONENT(PlaySound);

// Sources are collected only here, so nothing can be heard before this call.
void SoundManager::Init() {
    const std::vector<AudioSource*> sources = GetNode().GetAllInChildren<AudioSource>();
    _audioSources.assign(sources.begin(), sources.end());
    SetVolume(1);
}

void SoundManager::SetVolume(float volumeValue) {
    for (const Ref<AudioSource>& source : _audioSources) source->SetVolume(volumeValue);
}

void SoundManager::PlaySound(const std::string& soundName, float delay) {
    if (!Root().User().IsSoundEnabled()) return;
    // Indexing creates an empty entry for a new name. A failed load leaves it empty, so the next
    // request tries again.
    AudioClip& clip = _loadedAudioClips[soundName];
    if (!clip) clip = AudioClip::Load("sounds/" + soundName);
    const auto idle = std::ranges::find_if(_audioSources, [](const auto& source) { return !source->IsPlaying(); });
    if (!clip || idle == _audioSources.end()) return;
    (*idle)->SetClip(clip);
    (*idle)->SetLoop(false);
    (*idle)->Play(delay);
}

void PlaySound::SoundPlay(const std::string& pathToSound) {
    // An animation may run without a root, and then the sound is skipped.
    if (MainController::Instance) Root().SoundManager().PlaySound(pathToSound);
}

bool PlaySound::OnAnimationEvent(std::string_view name, std::string_view argument) {
    if (name == "SoundPlay") SoundPlay(std::string(argument));
    return name == "SoundPlay";
}

}  // namespace frame
