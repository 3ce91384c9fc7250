#include "replay/headless.h"

#include <SDL_image.h>

#include <cstdio>

#include "engine/text.h"
#include "replay/script.h"

namespace quill {

Headless::Headless(const std::filesystem::path& assets, float banner, Language language, EventSink sink)
    : folder_(assets, asset_problems_), banner_(banner), language_(language), sink_(std::move(sink)) {}

std::string Event::line() const {
    return formatted("%.3f %s", time, text().c_str());
}

namespace {

/// As the scene tables of the game name them.
std::string name_of(const Transition& transition) {
    const auto from = [&](std::string_view motion) {
        const Vec2 side = transition.side;
        const char* edge = side.x < 0 ? "left" : side.x > 0 ? "right" : side.y < 0 ? "bottom" : "top";
        return std::string(motion) + " from the " + edge;
    };
    switch (transition.kind) {
        case Transition::Kind::Cut:
            return "cut";
        case Transition::Kind::Fade:
            return "fade";
        case Transition::Kind::TileFade:
            return "tile fade toward the top right";
        case Transition::Kind::MoveIn:
            return from("move in");
        case Transition::Kind::SlideIn:
            return from("slide in");
        case Transition::Kind::HorizontalWipe:
            return "horizontal progress wipe";
        case Transition::Kind::VerticalWipe:
            return "vertical progress wipe";
        case Transition::Kind::OutInWipe:
            return "out-in progress wipe";
        case Transition::Kind::RadialWipe:
            return "counter-clockwise radial progress wipe";
        case Transition::Kind::SplitColumns:
            return "split into columns";
        case Transition::Kind::SplitRows:
            return "split into rows";
        case Transition::Kind::TilesOff:
            return "tiles turning off";
    }
    return "cut";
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
    if (sink_ && !muted_) sink_({director().time(), std::move(kind), std::move(detail)});
}

void Headless::loop_music(std::string_view name) {
    tell("music", sound_named(name));
}

void Headless::play_effect(std::string_view name, const Playback& playback) {
    tell("sound", sound_named(name) + formatted(" %.2f", mixer_.effects_volume) + (playback.loop ? " loop" : ""));
}

bool Headless::call(JavaMethod method) {
    tell("java", method.name);
    return true;
}

void Headless::debug(std::string_view line) {
    // Addresses differ from run to run, and the same script must give the same output.
    std::string text(line);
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
    if (sounds_checked_.emplace(name).second && !exists(folder_.path_of(name))) folder_.report(name);
    return '"' + std::string(name) + '"';
}

Darkroom::Darkroom(SdlAssets& assets, Size size)
    : film_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32,
                                           SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(film_.get())),
      canvas_(renderer_.get(), assets, size) {}

SDL_Surface& Darkroom::develop() {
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
