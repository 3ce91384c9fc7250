// Looks for dead ends: plays the cases half sensibly and half at random, and must always get to the end.

#include <cstdio>

#include "common/routes.h"
#include "monkey/monkey.h"
#include "platform/desktop/command_line.h"

namespace quill {
namespace {

// A game that is cut short still counts as solved, since it met no dead end. run() tallies such
// games apart.
struct Outcome {
    bool solved;
    bool went_for_help;
    bool cut_short = false;  ///< by a screen that the game does not have yet
};

/// If it fails, prints the game as a script for the replay tool, which ends where the player got stuck.
Outcome play(int case_number, std::uint32_t seed) {
    // Declared before the game, because the game's listener keeps a reference to it and must not
    // outlive it.
    bool went_for_help = false;
    Replay game({.seed = seed}, [&](const Event& event) {
        if (event.is_scene("LevelScreen_Help")) went_for_help = true;
    });
    // One seed feeds both the game and the player's dice, so the same number leads to the same
    // moves again.
    Player player(game, seed);
    try {
        start_case(player, case_number);
        // Even seeds play Restless and odd ones Wild, so the default seeds 1 to 100 give 50 games
        // of each.
        finish_case(player, case_number, seed % 2 == 0 ? Temper::Restless : Temper::Wild);
        return {.solved = true, .went_for_help = went_for_help};
    } catch (const MissingScreen&) {
        return {.solved = true, .went_for_help = went_for_help, .cut_short = true};
    } catch (const std::exception& error) {
        std::fprintf(stderr, "monkey: case %d, seed %u: %s\n", case_number, seed, error.what());
        // The script goes to stdout and the messages to stderr, so that redirecting stdout saves
        // the script alone.
        std::printf("# Case %d: %s. Run with: replay --seed %u\n", case_number, error.what(), seed);
        for (const std::string& line : player.notes()) std::puts(line.c_str());
        std::puts("# Where it stood:");
        for (const std::string& line : where_it_stands(player, case_number)) std::puts(line.c_str());
        return {.solved = false, .went_for_help = went_for_help};
    }
}

int run(int argc, char** argv) {
    std::vector<int> cases = {1, 2, 3};
    std::uint32_t first = 1;
    std::uint32_t seeds = 100;
    CLI::App app("Plays Quillmora at random. Stops at the first dead end and prints the way there.", "monkey");
    const auto* chosen = app.add_option("--case", cases, "The cases to play (default: every case with a guide)")
                             ->check(CLI::Range(1, 3));
    app.add_option("--first", first, "The first seed");
    app.add_option("--seeds", seeds, "How many seeds");
    if (const auto status = parse_command_line(app, argc, argv)) return *status;

    int played = 0;
    for (const int case_number : cases) {
        if (!can_be_played(case_number)) {
            std::fprintf(stderr, "case %d: cannot be played yet: it does not open, or its guide makes no move\n",
                         case_number);
            // A case that was asked for on the command line has to be playable. One that is only
            // in the default list is skipped.
            if (chosen->count() > 0) return 1;
            continue;
        }
        int with_help = 0;
        int cut_short = 0;
        // With --first 5 and --seeds 3 this plays the seeds 5, 6 and 7.
        for (std::uint32_t i = 0; i < seeds; ++i) {
            const Outcome outcome = play(case_number, first + i);
            // Stops at once, so that stdout holds the script of one game and not several run
            // together.
            if (!outcome.solved) return 1;
            with_help += outcome.went_for_help ? 1 : 0;
            cut_short += outcome.cut_short ? 1 : 0;
        }
        std::fprintf(stderr, "case %d: no dead end in %u seeds from %u, %d of them with trips to the help screen",
                     case_number, seeds, first, with_help);
        if (cut_short > 0) std::fprintf(stderr, "; %d stopped at a screen the game does not have yet", cut_short);
        std::fputs("\n", stderr);
        ++played;
    }
    // If every case was skipped nothing has been tested, and that counts as a failure.
    return played > 0 ? 0 : 1;
}

}  // namespace
}  // namespace quill

int main(int argc, char** argv) try { return quill::run(argc, argv); } catch (const std::exception& error) {
    std::fprintf(stderr, "monkey: %s\n", error.what());
    return 1;
}
