/*
 * Plays sounds through SDL_mixer, giving each started voice one of 32 effect channels or the
 * single music stream. Start notes in `playbacks` which voice holds which channel, and Stop,
 * SetVolume and Position look the voice up there again. A voice that has ended is simply not
 * found, so those calls then do nothing or answer with nothing.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Logger.h"

namespace platform {

namespace {

constexpr int EffectChannels = 32;
/// The streamed music is treated as one more channel.
constexpr int MusicChannel = EffectChannels;

bool IsBusy(int channel) {
    return channel == MusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel);
}

void SetChannelVolume(int channel, float volume) {
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    channel == MusicChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

}  // namespace

struct MixerAudio::Channels {
    struct Playback {
        Voice voice = 0;
        Uint64 startTicks = 0;
        float length = 0;
    };

    std::optional<int> Find(Voice voice) const {
        for (int channel = 0; channel <= MusicChannel; ++channel) {
            // The entry of a finished sound stays until its channel is reused, so a matching voice
            // is not enough; the channel must also be playing.
            if (playbacks[channel].voice == voice && IsBusy(channel)) return channel;
        }
        return std::nullopt;
    }

    std::array<Playback, EffectChannels + 1> playbacks;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects;
    std::shared_ptr<Mix_Music> music;
};

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44'100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(EffectChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::MixerAudio() : _channels(std::make_unique<Channels>()) {}

MixerAudio::~MixerAudio() {
    // Chunks and music have to be freed while the mixer is still open, so this comes before
    // Mix_CloseAudio.
    _channels.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Start(Voice voice, const AudioFile& file, float volume, bool loop) {
    // Mix_GroupAvailable(-1) answers with the first free effect channel, or -1 when all 32 are
    // playing; the sound is then dropped.
    const int channel = file.IsMusic() ? MusicChannel : Mix_GroupAvailable(-1);
    if (channel < 0) return;
    SetChannelVolume(channel, volume);

    const int loops = loop ? -1 : 0;
    int result = 0;
    if (file.IsMusic()) {
        _channels->music.reset(Mix_LoadMUS(file.path.c_str()), Mix_FreeMusic);
        result = Mix_PlayMusic(_channels->music.get(), loops);
    } else {
        auto& effect = _channels->effects[file.path];
        // Effects stay loaded for as long as this object lives, so replaying one reads no file. A
        // failed load leaves the entry empty and is tried again next time.
        if (!effect) effect.reset(Mix_LoadWAV(file.path.c_str()), Mix_FreeChunk);
        result = Mix_PlayChannel(channel, effect.get(), loops);
    }

    if (result < 0) {
        engine::Logger::Error(fmt::format("{}: cannot be played: {}", file.path.string(), Mix_GetError()));
    } else {
        _channels->playbacks[channel] = {voice, SDL_GetTicks64(), file.length};
    }
}

void MixerAudio::Stop(Voice voice) {
    if (const auto channel = _channels->Find(voice)) {
        *channel == MusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
    }
}

void MixerAudio::SetVolume(Voice voice, float volume) {
    if (const auto channel = _channels->Find(voice)) SetChannelVolume(*channel, volume);
}

std::optional<float> MixerAudio::Position(Voice voice) const {
    const auto channel = _channels->Find(voice);
    if (!channel) return std::nullopt;
    if (*channel == MusicChannel) return Mix_GetMusicPosition(_channels->music.get());
    const auto& playback = _channels->playbacks[*channel];
    // A looping effect wraps round: 6 seconds after the start of a 2.5 second file this gives 1.0.
    return std::fmod((SDL_GetTicks64() - playback.startTicks) / 1000.f, playback.length);
}

}  // namespace platform
