#pragma once

#include <string_view>

namespace quill {

struct Playback {
    bool loop = false;
    float pitch = 1;
    float pan = 0;  ///< -1 is left, 1 is right
    float gain = 1;
};

/// One music track and any number of effects. Volumes run from 0 to 1 and also apply to what is already playing.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void loop_music(std::string_view name) = 0;
    virtual void pause_music() = 0;
    virtual void resume_music() = 0;
    virtual void set_music_volume(float volume) = 0;

    virtual void play_effect(std::string_view name, const Playback& playback) = 0;
    virtual void stop_effects() = 0;
    virtual void pause_effects() = 0;
    virtual void resume_effects() = 0;
    virtual void set_effects_volume(float volume) = 0;
};

}  // namespace quill
