// Measures the game's speed and memory against floors of this machine, measured in the same run. See the README.
//
//     bench [--smoke] [--rounds N] [benchmark options]
//
// --smoke measures a little of everything and judges nothing; --rounds sets how often the whole game is played for its
// memory (20).

#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>

#include "figures.h"
#include "floors.h"
#include "game_frames.h"

int main(int argc, char** argv) {
    using namespace quill::bench;
    bool smoke = false;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            smoke = true;
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            budget().rounds = std::max(3, std::atoi(argv[++i]));
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (smoke) {
        budget() = {.smoke = true,
                    .frames_per_screen = 2,
                    .builds_per_screen = 1,
                    .transition_repeats = 1,
                    .transition_seconds = 0.05f,
                    .floor_repeats = 4,
                    .walkthrough_repeats = 1,
                    .draws_walkthroughs = false,
                    .rounds = 3,
                    .background_seconds = 0.1};
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;

    register_floors();
    register_screens();
    register_whole_game();
    floors();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!smoke) measure_floors_again();

    std::printf("\n%u cores\n", std::thread::hardware_concurrency());
    const bool all_hold = print_figures(!smoke);
    return smoke || all_hold ? 0 : 1;
}
