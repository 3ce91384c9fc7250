// Looks for dead ends: plays the cases half sensibly and half at random, and must always get to the end.

#include <cstdio>

#include "monkey/monkey.h"
#include "platform/desktop/command_line.h"

namespace quill {
namespace {

/// If it fails, prints the game as a script for the replay tool.
bool play(int case_number, std::uint32_t seed) {
    Replay game({.seed = seed});
    Player player(game, seed);
    try {
        start_case(player, case_number);
        finish_case(player, case_number, seed % 2 == 0 ? Temper::Restless : Temper::Wild);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "monkey: case %d, seed %u: %s\n", case_number, seed, error.what());
        std::printf("# Case %d: %s. Run with: replay --seed %u\n", case_number, error.what(), seed);
        for (const std::string& line : player.notes()) std::puts(line.c_str());
        return false;
    }
}

int run(int argc, char** argv) {
    std::vector<int> cases = {1, 2, 3};
    std::uint32_t first = 1;
    std::uint32_t seeds = 100;
    CLI::App app("Plays Quillmora at random. Stops at the first dead end and prints the way there.", "monkey");
    app.add_option("--case", cases, "The cases to play")->check(CLI::Range(1, 3));
    app.add_option("--first", first, "The first seed");
    app.add_option("--seeds", seeds, "How many seeds");
    if (const auto status = parse_command_line(app, argc, argv)) return *status;

    for (const int case_number : cases) {
        for (std::uint32_t i = 0; i < seeds; ++i) {
            if (!play(case_number, first + i)) return 1;
        }
        std::fprintf(stderr, "case %d: solved with all %u seeds from %u\n", case_number, seeds, first);
    }
    return 0;
}

}  // namespace
}  // namespace quill

int main(int argc, char** argv) try { return quill::run(argc, argv); } catch (const std::exception& error) {
    std::fprintf(stderr, "monkey: %s\n", error.what());
    return 1;
}
