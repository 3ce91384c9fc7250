// Plays the game from scripts. See docs/replay.md.

#include <cstdio>
#include <iostream>

#include "platform/desktop/command_line.h"
#include "replay/replay.h"

namespace quill {
namespace {

constexpr int kFailed = 1;

// Replay calls this for each event the moment it occurs. The sink adds nothing but the newline
// that puts writes.
void print(const Event& event) {
    std::puts(event.line().c_str());
}

void run_standard_input(Replay& replay) {
    // Lines count from 1, so a mistake in the third typed line is reported as "-:3: ...".
    std::size_t number = 0;
    for (std::string line; std::getline(std::cin, line);) {
        replay.run(line, "-", ++number);
        // A piped stdout is buffered, so without this a program that sends lines one at a time
        // would wait for replies still held here.
        std::fflush(stdout);
    }
}

int run(int argc, char** argv) {
    ReplayOptions options;
    std::vector<std::string> scripts;
    CLI::App app("Plays Quillmora from scripts, without a window, as fast as it can.", "replay");
    add_game_options(app, options.assets, options.save, options.banner, options.log);
    app.add_option("--seed", options.seed, "Seeds the game's random numbers")->type_name("N");
    app.add_flag("--draw", options.draw, "Draw every step");
    app.add_flag("--pages", options.pages, "At each page line, print its sentence and what is in view");
    app.add_option("SCRIPT", scripts, "Scripts to run in turn; - is standard input")->required();
    if (const auto status = parse_command_line(app, argc, argv)) return *status;

    // One game serves all the scripts, so each goes on from the state the one before it left.
    Replay replay(options, print);
    for (const std::string& script : scripts) {
        script == "-" ? run_standard_input(replay) : replay.run_file(script);
    }
    return 0;
}

}  // namespace
}  // namespace quill

int main(int argc, char** argv) try { return quill::run(argc, argv); } catch (const std::exception& error) {
    // The events go out first, so that they come before the error they led to.
    std::fflush(stdout);
    std::fprintf(stderr, "replay: %s\n", error.what());
    // A script that cannot be understood gives kBadUsage. Anything else, such as an expectation
    // that was not met, gives kFailed.
    return dynamic_cast<const quill::BadScript*>(&error) ? quill::kBadUsage : quill::kFailed;
}
