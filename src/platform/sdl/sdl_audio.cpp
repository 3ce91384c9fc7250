/*
 * Plays one looping track and up to 32 effects at once through SDL_mixer. An effect is loaded at
 * its first use and kept, one copy for each pitch, until the player is destroyed, so no chunk is
 * freed while the game still plays it. If the device did not open, the calls that would reach the
 * mixer return at once.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace quill {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 32;

bool open_device() {
    // The last 0 allows no change of format, so an open device runs at just these values and
    // change_pitch() can count on them.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
}

int level(float share, int full) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(full)));
}

/// The mixer knows no pitch, so the samples are resampled as if they had been recorded at another rate.
void change_pitch(Mix_Chunk& chunk, float pitch) {
    // At pitch 2 the source counts as 88200 samples a second, so half as many come out, and the
    // sound is an octave higher and half as long.
    const Handle<SDL_AudioStream, SDL_FreeAudioStream> stream(SDL_NewAudioStream(
        AUDIO_S16SYS, kStereo, static_cast<int>(kSampleRate * pitch), AUDIO_S16SYS, kStereo, kSampleRate));
    if (!stream || SDL_AudioStreamPut(stream.get(), chunk.abuf, static_cast<int>(chunk.alen)) != 0) return;
    SDL_AudioStreamFlush(stream.get());
    const int length = SDL_AudioStreamAvailable(stream.get());
    if (void* samples = SDL_realloc(chunk.abuf, static_cast<std::size_t>(length))) {
        chunk.abuf = static_cast<Uint8*>(samples);
        chunk.alen = static_cast<Uint32>(std::max(0, SDL_AudioStreamGet(stream.get(), samples, length)));
    }
}

}  // namespace

SdlAudio::SdlAudio(AssetFolder& folder) : folder_(folder), has_device_(open_device()) {
    if (has_device_) Mix_AllocateChannels(kEffectsAtOnce);
}

SdlAudio::~SdlAudio() {
    // The sounds go before the mixer closes; left to the members, they would be freed only after
    // this body.
    effects_.clear();
    music_.reset();
    if (has_device_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::loop_music(std::string_view name) {
    if (!has_device_) return;
    music_.reset(Mix_LoadMUS(folder_.path_of(name).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) folder_.report(name);
}

void SdlAudio::pause_music() {
    if (has_device_) Mix_PauseMusic();
}

void SdlAudio::resume_music() {
    if (has_device_) Mix_ResumeMusic();
}

void SdlAudio::set_music_volume(float volume) {
    if (has_device_) Mix_VolumeMusic(level(volume, MIX_MAX_VOLUME));
}

void SdlAudio::play_effect(std::string_view name, const Playback& playback) {
    if (!has_device_) return;
    Mix_Chunk* chunk = effect(name, playback.pitch);
    const int channel = Mix_GroupAvailable(-1);
    // With all 32 channels busy the new effect is dropped.
    if (!chunk || channel < 0) return;
    const auto side = [&](float away) {
        // The gain goes into the panning, since the channel's own volume is what
        // set_effects_volume() sets. At gain 1 and pan 0.5 the left side gets 128 and the right
        // side the full 255.
        return static_cast<Uint8>(level(playback.gain * std::min(1.0f, 1 - away), 255));
    };
    Mix_SetPanning(channel, side(playback.pan), side(-playback.pan));
    Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0);
}

void SdlAudio::stop_effects() {
    if (has_device_) Mix_HaltChannel(-1);
}

void SdlAudio::pause_effects() {
    if (has_device_) Mix_Pause(-1);
}

void SdlAudio::resume_effects() {
    if (has_device_) Mix_Resume(-1);
}

void SdlAudio::set_effects_volume(float volume) {
    if (has_device_) Mix_Volume(-1, level(volume, MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudio::effect(std::string_view name, float pitch) {
    const auto [entry, is_new] = effects_.try_emplace({std::string(name), pitch});
    Chunk& chunk = entry->second;
    if (is_new) {
        chunk.reset(Mix_LoadWAV(folder_.path_of(name).c_str()));
        if (chunk && pitch != 1) change_pitch(*chunk, pitch);
    }
    // A failed load stays as an empty entry, so it is reported at each call but not tried again.
    if (!chunk) folder_.report(name);
    return chunk.get();
}

}  // namespace quill
