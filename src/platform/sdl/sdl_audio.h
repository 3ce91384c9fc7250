/*
 * Declares the player of music and effects over SDL_mixer, with the sounds it owns: the one
 * current track, and a store of effects that grows with each new pair of name and pitch.
 */
#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/backend/audio_player.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/handle.h"

namespace quill {

/// Without a sound device it plays nothing.
class SdlAudio final : public AudioPlayer {
public:
    explicit SdlAudio(AssetFolder& folder);
    ~SdlAudio() override;

    [[nodiscard]] bool has_device() const { return has_device_; }

    void loop_music(std::string_view name) override;
    void pause_music() override;
    void resume_music() override;
    void set_music_volume(float volume) override;

    void play_effect(std::string_view name, const Playback& playback) override;
    void stop_effects() override;
    void pause_effects() override;
    void resume_effects() override;
    void set_effects_volume(float volume) override;

private:
    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

    Mix_Chunk* effect(std::string_view name, float pitch);

    AssetFolder& folder_;
    // Settled once in the constructor; a device that appears later is not picked up.
    bool has_device_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    // Keyed by the exact float, so pitches that differ only slightly each load and keep a copy of
    // their own.
    std::map<std::pair<std::string, float>, Chunk> effects_;
};

}  // namespace quill
