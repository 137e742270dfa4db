/*
 * Keeps a record of time played for each voice, which Advance moves on and Position reads.
 */
#include "platform/SilentAudio.h"

namespace platform {

void SilentAudio::Start(Voice voice, const AudioFile& file, float, bool loop) {
    // A file without length gets no record, so its voice counts as ended and Position never
    // divides by zero.
    if (file.length > 0) _voices[voice] = {file.length, loop};
}

std::optional<float> SilentAudio::Position(Voice voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) return std::nullopt;
    // A looping voice wraps around: 25 seconds into a 10-second file gives 5.
    return std::fmod(found->second.elapsed, found->second.length);
}

void SilentAudio::Advance(float seconds) {
    for (auto& [voice, playback] : _voices) playback.elapsed += seconds;
    std::erase_if(_voices, [](const auto& entry) {
        const Playback& playback = entry.second;
        return !playback.loop && playback.elapsed >= playback.length;
    });
}

}  // namespace platform
