/*
 * Sets up what a game needs on the desktop, runs it until its main loop ends, and turns the
 * outcome into an exit status. The save file is opened and locked first, then come assets, window,
 * sound and the engine that uses them. Exceptions from any of these steps end in run_in_window,
 * which prints them and returns 1.
 */
#include "platform/desktop/desktop_game.h"

#include <cstdio>

#include "engine/engine.h"
#include "platform/desktop/disk_save_file.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/sdl_audio.h"

namespace quill {
namespace {

class Terminal final : public Console {
public:
    // A string_view need not end in a null character, which %s relies on, so the line is copied
    // into a string.
    void debug(std::string_view line) override { std::fprintf(stderr, "%s\n", std::string(line).c_str()); }
    void problem(std::string_view line) override { std::fprintf(stderr, "quillmora: %s\n", std::string(line).c_str()); }
};

std::optional<DiskSaveFile> open_save_file(const std::filesystem::path& chosen, Console& console) {
    if (!chosen.empty()) return DiskSaveFile(chosen, console);
    if (const Handle<char, SDL_free> folder{SDL_GetPrefPath("", "Quillmora")}) {
        return DiskSaveFile(std::filesystem::path(folder.get()) / "progress.txt", console);
    }
    // Having no folder for the save is not fatal: the game runs without a file, and its values
    // live in memory only.
    console.problem(std::string("this game will not be saved: ") + SDL_GetError());
    return std::nullopt;
}

void play(Application& application, Activity& activity, const DesktopOptions& options, Console& console) {
    // First, so that a second game on a save that is open in another shows no window.
    std::optional<DiskSaveFile> save_file = open_save_file(options.save, console);
    // The lock is taken on the object in its final place, and a save in use throws from here.
    if (save_file) save_file->hold();
    AssetFolder folder(options.assets, console);
    SdlAssets assets(folder);
    SdlWindow window(assets);
    SdlAudio audio(folder);
    if (!audio.has_device()) console.problem("there is no sound device; playing without sound");
    Observer nobody;

    // Locals are destroyed in reverse order, so the engine goes before everything it was given,
    // and the save file goes last.
    Engine engine({.device = window,
                   .assets = assets,
                   .audio = audio,
                   .activity = activity,
                   .console = console,
                   .observer = nobody,
                   .save_file = save_file ? &*save_file : nullptr,
                   .seed = std::random_device{}(),
                   .debug_log = options.log});
    application.init_context_attributes();
    if (!application.launch()) throw std::runtime_error("the game could not be launched");
    MainLoop(window, application, options.quit_question).run();
}

}  // namespace

int run_in_window(Application& application, Activity& activity, const DesktopOptions& options) {
    Terminal terminal;
    try {
        play(application, activity, options, terminal);
        return 0;
    } catch (const std::exception& error) {
        terminal.problem(error.what());
        return 1;
    }
}

}  // namespace quill
