/*
 * Reads the command line, then runs the game in a window; an exception from either step is printed
 * to standard error and becomes exit status 1.
 */
#include "platform/desktop/command_line.h"
#include "platform/desktop/desktop_activity.h"
#include "platform/desktop/desktop_game.h"
#include "platform/sdl/asset_folder.h"

int main(int argc, char** argv) try {
    using namespace quill;

    // Declared before the options, which keep its address for the whole run.
    QuitQuestion question;
    DesktopOptions options{.assets = AssetFolder::default_path(), .quit_question = &question};
    float banner = 1;
    CLI::App app("Quillmora: three cases for a detective.", "quillmora");
    add_game_options(app, options.assets, options.save, banner, options.log);
    if (const auto status = parse_command_line(app, argc, argv)) return *status;

    DesktopActivity activity(banner, question);
    return run_in_window(*create_application(), activity, options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "quillmora: %s\n", error.what());
    return 1;
}
