#pragma once

#include "engine/engine.h"

namespace quill {

inline void play(std::string_view sound) {
    audio().play_effect(sound, {});
}

/// Until all effects are stopped.
inline void play_looping(std::string_view sound) {
    audio().play_effect(sound, {.loop = true});
}

}  // namespace quill
