/*
 * Plays one clip at a time as a component. Play starts a voice at once or sets a delay, which
 * Update counts down in unscaled time before it calls Play again. A voice of 0 means that none is
 * held.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "platform/Platform.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

namespace {

platform::AudioOutput& Output() {
    return *platform::Platform::Current().audio;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("volume", _volume);
    fields("loop", _loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) Output().SetVolume(_voice, _volume);
}

void AudioSource::Play(float delay) {
    // Ends the current voice and any waiting delay, so that a source holds one voice at most.
    Stop();
    if (!_clip._file) return;
    if (delay > 0) {
        _delayLeft = delay;
    } else {
        _voice = Output().Play(*_clip._file, _volume, _loop);
    }
}

void AudioSource::Stop() {
    _delayLeft = 0;
    if (_voice) Output().Stop(std::exchange(_voice, 0));
}

bool AudioSource::IsPlaying() const {
    return _delayLeft > 0 || (_voice && Output().Position(_voice));
}

float AudioSource::Position() const {
    return _voice ? Output().Position(_voice).value_or(0) : 0;
}

void AudioSource::Update() {
    if (_delayLeft <= 0) return;
    _delayLeft -= Time::UnscaledDelta();
    if (_delayLeft <= 0) Play();
}

}  // namespace engine
