// A frame is one step of the game and the drawing of what it shows, as the window does sixty times a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "engine/engine.h"
#include "figures.h"
#include "floors.h"
#include "game_frames.h"
#include "replay/replay.h"
#include "shell/scene_table.h"

namespace quill::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMostFrameCost = 3;        // floors of blending
constexpr double kMostTransitionCost = 10;  // floors of blending
constexpr double kMostBuildCost = 10;       // floors of decoding

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Frame times in milliseconds, by the screen that ran them or the transition into it.
struct FrameLog {
    std::map<std::string, std::vector<double>, std::less<>> of_screen;
    std::map<std::string, std::vector<double>, std::less<>> of_transition;
};

FrameLog& frame_log() {
    static FrameLog log;
    return log;
}

/// Steps and draws one frame, and files its time unless told not to. A frame that starts a scene is not filed: it
/// belongs to building.
double frame(Replay& game, bool filed = true) {
    const std::string before(director().running_scene_name());
    const auto start = Clock::now();
    game.step();
    game.draw().develop();
    const double ms = ms_since(start);
    const std::string_view now = director().running_scene_name();
    if (filed && now == before) {
        auto& log = director().in_transition() ? frame_log().of_transition : frame_log().of_screen;
        log[std::string(now)].push_back(ms);
    }
    return ms;
}

/// Plays a walkthrough, drawing every frame of its waits, where the screens are as a player finds them.
void walkthrough_frames(benchmark::State& state, const Walkthrough& walkthrough) {
    for (auto _ : state) {
        Replay game;
        for (const std::string& line : walkthrough.lines) {
            ScriptLine words(line);
            if (words.at_end() || words.word() != "wait") {
                game.run(line);
                continue;
            }
            for (long steps = steps_in(words.number()); steps > 0; --steps) frame(game);
        }
    }
}

/// Opens the screen as it is at the start, and lets it run.
void screen_frames(benchmark::State& state, const SceneEntry& entry) {
    Replay game;
    game.open(entry.name);
    game.draw().develop();
    for (auto _ : state) frame(game);
}

/// From the title screen to the case map, both in motion, having drawn each once so that no picture is decoded.
void transition_frames(benchmark::State& state, const std::string& name, const Transition& transition) {
    Replay game;
    for (const char* scene : {"LevelScreen", "Mainscreen"}) {
        game.open(scene);
        game.draw().develop();
    }
    game.wait(2);
    const auto table = director().scene_table();
    const auto map = std::ranges::find(table, "LevelScreen", &SceneEntry::name);
    std::vector<double> times;
    for (auto _ : state) {
        director().replace_scene(*map, transition);
        do {
            times.push_back(frame(game, false));  // the first begins the change
        } while (director().in_transition());
        state.PauseTiming();
        game.open("Mainscreen");
        game.draw().develop();
        state.ResumeTiming();
    }
    frame_log().of_transition["transition " + name] = times;
}

/// From a fresh game, whose caches hold only what the loading screen drew.
void scene_builds(benchmark::State& state, const SceneEntry& entry) {
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Replay>();
        game->launch();
        game->draw().develop();
        state.ResumeTiming();
        const auto start = Clock::now();
        game->open(entry.name);
        game->draw().develop();
        times.push_back(ms_since(start));
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    const double ms = median(times);
    record({"build and first frame: " + std::string(entry.name), ms, "ms", ms / floors().decode_ms, kMostBuildCost});
}

struct NamedTransition {
    const char* name;
    Transition transition;
};

/// All sixteen, of the length the game gives them.
std::vector<NamedTransition> transitions(float seconds) {
    return {
        {"fade", fade(seconds)},
        {"tile fade", tile_fade(seconds)},
        {"move in from the bottom", move_in(kFromBottom, seconds)},
        {"move in from the left", move_in(kFromLeft, seconds)},
        {"move in from the top", move_in(kFromTop, seconds)},
        {"horizontal wipe", horizontal_wipe(seconds)},
        {"vertical wipe", vertical_wipe(seconds)},
        {"out-in wipe", out_in_wipe(seconds)},
        {"radial wipe", radial_wipe(seconds)},
        {"slide in from the bottom", slide_in(kFromBottom, seconds)},
        {"slide in from the left", slide_in(kFromLeft, seconds)},
        {"slide in from the right", slide_in(kFromRight, seconds)},
        {"slide in from the top", slide_in(kFromTop, seconds)},
        {"split into columns", split_columns(seconds)},
        {"split into rows", split_rows(seconds)},
        {"tiles turning off", tiles_off(seconds)},
    };
}

/// Once every frame has been filed: the worst of each screen, and of each transition.
void record_frames(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& [screen, times] : frame_log().of_screen) {
            const double ms = percentile_99(times);
            record({"frame, 99th percentile: " + screen, ms, "ms", ms / floors().blend_ms, kMostFrameCost});
        }
        std::vector<double> in_play;
        for (const auto& [name, times] : frame_log().of_transition) {
            if (name.starts_with("transition ")) {
                const double ms = percentile_99(times);
                record({"frame, 99th percentile: " + name, ms, "ms", ms / floors().blend_ms, kMostTransitionCost});
            } else {
                in_play.insert(in_play.end(), times.begin(), times.end());
            }
        }
        if (!in_play.empty()) {
            const double ms = percentile_99(in_play);
            record(
                {"frame, 99th percentile: transitions in play", ms, "ms", ms / floors().blend_ms, kMostTransitionCost});
        }
    }
}

}  // namespace

void register_screens() {
    const Budget& chosen = budget();
    if (chosen.draws_walkthroughs) {
        for (const Walkthrough& walkthrough : walkthroughs()) {
            benchmark::RegisterBenchmark(("frames of the walkthrough/" + walkthrough.name).c_str(), walkthrough_frames,
                                         walkthrough)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    for (const SceneEntry& entry : scene_table()) {
        benchmark::RegisterBenchmark(("frame/" + std::string(entry.name)).c_str(), screen_frames, entry)
            ->Iterations(chosen.frames_per_screen)
            ->Unit(benchmark::kMillisecond);
    }
    for (const auto& [name, transition] : transitions(chosen.transition_seconds)) {
        benchmark::RegisterBenchmark((std::string("transition/") + name).c_str(), transition_frames, std::string(name),
                                     transition)
            ->Iterations(chosen.transition_repeats)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("frames filed", record_frames)->Iterations(1);
    for (const SceneEntry& entry : scene_table()) {
        benchmark::RegisterBenchmark(("build and first frame/" + std::string(entry.name)).c_str(), scene_builds, entry)
            ->Iterations(chosen.builds_per_screen)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace quill::bench
