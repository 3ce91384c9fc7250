#pragma once

#include "engine/backend/activity.h"
#include "engine/backend/assets.h"
#include "engine/backend/audio_player.h"
#include "engine/backend/console.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/store.h"

namespace quill {

/// All that the engine needs of a machine. It must outlive the engine.
struct Platform {
    Device& device;
    Assets& assets;
    AudioPlayer& audio;
    Activity& activity;
    Console& console;
    Observer& observer;
    SaveFile* save_file = nullptr;
    std::uint32_t seed = 0;
    bool debug_log = false;
};

/// While one exists it is the running engine, which the functions below reach. There is one at a time.
struct Engine {
    explicit Engine(const Platform& machine);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Platform platform;
    Random random;
    Store store;
    Input input;
    Director director;
};

Director& director();
Input& input();
Store& store();
Random& random_source();
Device& device();
Assets& assets();
AudioPlayer& audio();
Activity& activity();

/// Does no formatting while the debug log is off.
[[gnu::format(printf, 1, 2)]] void debug_log(const char* pattern, ...);
void report_problem(std::string_view line);

}  // namespace quill
