/*
 * Keeps background music going by chaining tracks: `Update` notices the end of one, fades it out
 * and schedules the next, which fades in. Three slots hold the volume fade, the delayed start and
 * the delayed stop, so that each can be cancelled separately. The loaded clip also serves as the
 * sign that a track is being watched.
 */
#include "frame/audio/MusicManager.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "frame/MainController.h"
#include "state/User.h"

namespace frame {

REGISTER_COMPONENT(MusicManager);

namespace {

constexpr int CountTracks = 3;
constexpr float FadeInTime = 5, FadeOutTime = 2;

bool IsMusicOn() {
    return Root().User().IsMusicEnabled();
}

}  // namespace

void MusicManager::Describe(Fields& fields) {
    fields("audioSource", _audioSource);
    fields("maxVolume", _maxVolume);
}

void MusicManager::Init() {
    SetVolume(_maxVolume);
    PlayMusic();
    Root().User().OnChangedEnableMusic.Subscribe(this, &MusicManager::OnChangedEnableMusic);
}

void MusicManager::OnChangedEnableMusic() {
    IsMusicOn() ? StartMusic() : StopMusic();
}

void MusicManager::StartMusic() {
    if (!IsMusicOn()) return;
    _delayStartMusic.Cancel();
    // A stop still pending from `StopMusic` would otherwise silence the new track when its time
    // came.
    _stopLtd.Cancel();
    _volumeLtd.Cancel();
    _currentFileName = GetFileName();
    _audioClip = AudioClip::Load("Music/" + _currentFileName);
    _audioSource->SetClip(_audioClip);
    SetVolume(0);
    _audioSource->Play();
    // A muted track plays on at volume 0 until `Mute(false, ...)` raises it.
    if (!_mute) FadeUp(FadeInTime);
}

void MusicManager::StartMusic(float delay) {
    _delayStartMusic = DelayedCall(this, delay, [this] { StartMusic(); });
}

void MusicManager::StopMusic() {
    _delayStartMusic.Cancel();
    // With no clip `Update` returns at once, so the fading track is not followed by another.
    _audioClip = {};
    FadeDown(FadeOutTime);
    // Not the fade's completion: a mute would replace the fade and the stop with it.
    _stopLtd = DelayedCall(this, FadeOutTime, [this] { _audioSource->Stop(); });
}

void MusicManager::Mute(bool enable, float time, Callback onComplete) {
    _mute = enable;
    enable ? FadeDown(time, onComplete) : FadeUp(time, onComplete);
}

void MusicManager::FadeUp(float time, Callback onComplete) {
    FadeTo(IsMusicOn() ? _maxVolume : 0, time, onComplete);
}

void MusicManager::FadeTo(float volume, float time, const Callback& onComplete) {
    _volumeLtd = TweenValue(this, _audioSource->Volume(), volume, time, &MusicManager::SetVolume).Then(onComplete);
}

void MusicManager::SetVolume(float volumeValue) {
    if (_audioSource) _audioSource->SetVolume(volumeValue);
}

void MusicManager::Update() {
    // Goes on when 2 seconds or less remain, or when the source has stopped: a 120-second track is
    // caught at 118.
    if (!_audioClip || (_audioSource->IsPlaying() && _audioClip.Length() - _audioSource->Position() > FadeOutTime))
        return;
    // Makes this happen once per track, as `Update` would otherwise restart the fade and the delay
    // every frame.
    _audioClip = {};
    FadeDown(FadeOutTime);
    StartMusic(FadeOutTime);
}

// Draws without repeats until the pool is empty. If track 2 was last and is drawn first from the
// new pool, it is discarded and 1 or 3 follows. This needs at least two tracks, or the loop would
// not end.
std::string MusicManager::GetFileName() {
    while (true) {
        if (_poolFileNames.empty()) {
            for (int i = 1; i <= CountTracks; ++i) _poolFileNames.push_back(fmt::format("background_music_{}", i));
        }
        const std::string name = Random::Shared().Pick(_poolFileNames);
        std::erase(_poolFileNames, name);
        if (name != _currentFileName) return name;
    }
}

}  // namespace frame
