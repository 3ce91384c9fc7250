/*
 * Takes the place of the machine the game runs on and words what the game asks of it as events.
 * Requests for scenes, music, effects and the like go through tell, which stamps them with the
 * director's time and hands them to the sink. Problems go to the error stream instead, apart from
 * the events. Separately, frames can be drawn into a surface in memory and saved as pictures.
 */
#include "replay/headless.h"

#include <SDL_image.h>

#include <array>
#include <cstdio>

#include "engine/text.h"
#include "replay/script.h"

namespace quill {

// asset_problems_ is declared before folder_, so it exists by the time the folder is given it.
Headless::Headless(const std::filesystem::path& assets, float banner, Language language, EventSink sink)
    : folder_(assets, asset_problems_), banner_(banner), language_(language), sink_(std::move(sink)) {}

std::string Event::line() const {
    return formatted("%.3f %s", time, text().c_str());
}

namespace {

/// The transitions as the scene tables of the game name them, in the order of their kinds from the fade on. A cut,
/// the first of the kinds, takes no time, and a scene line names only a transition that does.
constexpr std::array<std::string_view, 11> kTimedTransitions = {
    "fade",
    "tile fade toward the top right",
    "move in",
    "slide in",
    "horizontal progress wipe",
    "vertical progress wipe",
    "out-in progress wipe",
    "counter-clockwise radial progress wipe",
    "split into columns",
    "split into rows",
    "tiles turning off",
};
// The cut is 0 and the names start at 1, so the last kind must equal the number of names, 11. A
// kind added without a name stops the build here.
static_assert(kTimedTransitions.size() == static_cast<std::size_t>(Transition::Kind::TilesOff));

std::string name_of(const Transition& transition) {
    using enum Transition::Kind;
    // Must not be called for a cut, which has no entry: at() would throw.
    std::string name(kTimedTransitions.at(static_cast<std::size_t>(transition.kind) - 1));
    if (transition.kind == MoveIn || transition.kind == SlideIn) {
        const Vec2 side = transition.side;
        // The vertical side matters only when x is 0, and a side of 0, 0 reads as the top.
        name += side.x < 0   ? " from the left"
                : side.x > 0 ? " from the right"
                : side.y < 0 ? " from the bottom"
                             : " from the top";
    }
    return name;
}

/// "1.0", "3.5", "0.25": as many decimals as the length needs, at least one.
std::string seconds_of(float seconds) {
    std::string text = formatted("%.2f", static_cast<double>(seconds));
    if (text.ends_with('0')) text.pop_back();
    return text;
}

}  // namespace

void Headless::scene_started(std::string_view name, const Transition& transition) {
    std::string detail(name);
    if (transition.seconds > 0) detail += " \"" + name_of(transition) + "\" " + seconds_of(transition.seconds);
    tell("scene", std::move(detail));
}

void Headless::tell(std::string kind, std::string detail) {
    // Events told while muted are dropped, not kept for later.
    if (sink_ && !muted_) sink_({director().time(), std::move(kind), std::move(detail)});
}

void Headless::loop_music(std::string_view name) {
    tell("music", sound_named(name));
}

void Headless::play_effect(std::string_view name, const Playback& playback) {
    tell("sound",
         sound_named(name) +
             formatted(" %.2f %.2f %.2f %.2f", mixer_.effects_volume, playback.gain, playback.pitch, playback.pan) +
             (playback.loop ? " loop" : ""));
}

bool Headless::call(JavaMethod method) {
    tell("java", method.name);
    return true;
}

void Headless::debug(std::string_view line) {
    // Addresses differ from run to run, and the same script must give the same output.
    std::string text(line);
    // Replaces the first address only: "node 0x7f3a gone" becomes "node 0x1 gone". If no space
    // follows, the rest of the line is replaced.
    if (const std::size_t address = text.find(" 0x"); address != std::string::npos) {
        text.replace(address, text.find(' ', address + 1) - address, " 0x1");
    }
    tell("log", text);
}

void Headless::problem(std::string_view line) {
    std::fprintf(stderr, "replay: %s\n", std::string(line).c_str());
}

void Headless::key_written(std::string_view key, int value) {
    tell("store", std::string(key) + ' ' + std::to_string(value));
}

std::string Headless::sound_named(std::string_view name) {
    // The set remembers names already checked, so a missing sound is reported once, however often
    // it is played.
    if (sounds_checked_.emplace(name).second && !exists(folder_.path_of(name))) folder_.report(name);
    return '"' + std::string(name) + '"';
}

// The order of the members matters: the renderer draws into the film and the canvas uses the
// renderer, so they are built in this order and destroyed in reverse.
Darkroom::Darkroom(SdlAssets& assets, Size size)
    : film_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32,
                                           SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(film_.get())),
      canvas_(renderer_.get(), assets, size) {}

SDL_Surface& Darkroom::develop() {
    // SDL may hold back drawing commands in a queue, so the pixels are complete only after a
    // flush.
    SDL_RenderFlush(renderer_.get());
    return *film_;
}

void Darkroom::save(const std::filesystem::path& file) {
    constexpr int kJpegQuality = 88;
    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    if ((jpeg ? IMG_SaveJPG(&develop(), file.c_str(), kJpegQuality) : IMG_SavePNG(&develop(), file.c_str())) != 0) {
        throw ReplayFailure("cannot write " + file.string());
    }
}

}  // namespace quill
