/*
 * Turns the replay engine into a test fixture. The sink appends each reported event to one list,
 * which the EventLog methods filter and format, while the TestGame methods drive the game and look
 * at its sprites. The free functions build on both to compare scenes, panels and frames before and
 * after an action.
 */
#include "support/test_game.h"

#include <SDL.h>

#include "common/progress.h"
#include "common/sprites.h"
#include "engine/text.h"

namespace quill {
namespace {

std::string name_of_sound(const Event& event) {
    // The detail starts with the quoted name: in "Tap.mp3" the closing quote is at 8, so 7
    // characters are taken from position 1.
    return event.detail.substr(1, event.detail.rfind('"') - 1);
}

}  // namespace

void EventLog::clear_events() {
    events_.clear();
    start_ = director().time();
}

std::vector<std::string> EventLog::events(std::string_view kind) const {
    std::vector<std::string> texts;
    for (const Event& event : events_) {
        if (kind.empty() || event.kind == kind) texts.push_back(event.text());
    }
    return texts;
}

std::vector<std::string> EventLog::sounds() const {
    std::vector<std::string> names;
    for (const Event& event : events_) {
        if (event.kind == "sound") names.push_back(name_of_sound(event));
    }
    return names;
}

std::vector<std::string> EventLog::timeline(std::initializer_list<std::string_view> kinds) const {
    std::vector<std::string> lines;
    for (const Event& event : events_) {
        if (std::ranges::find(kinds, event.kind) == kinds.end()) continue;
        const std::string text = event.kind == "sound" ? "sound " + name_of_sound(event) : event.text();
        lines.push_back(formatted("%.3f %s", event.time - start_, text.c_str()));
    }
    return lines;
}

EventSink EventLog::sink() {
    // The sink keeps a pointer to this log, so the log must stay in place for as long as the game
    // reports.
    return [this](const Event& event) { events_.push_back(event); };
}

void TestGame::start_at(std::string_view scene, int case_number, const std::vector<int>& steps_done) {
    launch();
    // This must follow the launch, which stores 1 in the markers of a new player and would undo
    // the 2 that means done.
    for (const int step : steps_done) set(StepFlag{case_number, step}.key(), 2);
    clear_events();
    open(scene);
}

bool TestGame::has_done(int case_number, int step) const {
    return key(StepFlag{case_number, step}.key()) == 2;
}

std::vector<std::string> TestGame::pictures() {
    std::vector<std::string> names;
    for (const SpriteView& view : sprites()) names.push_back(view.picture);
    return names;
}

Vec2 TestGame::place_of(const std::string& picture) {
    const Vec2 centre = locate(picture);
    // Scaling leaves fractions such as 422.4; rounding lets tests compare with whole numbers.
    return {std::round(centre.x), std::round(centre.y)};
}

std::filesystem::path walkthrough(int case_number) {
    return std::filesystem::path(QUILLMORA_WALKTHROUGHS) / numbered("case%d.replay", case_number);
}

int take_every_help_trip(int case_number, const AfterHelpTrip& check, const Goal& goal) {
    const std::vector<std::string> script = read_script(walkthrough(case_number));
    int trips = 0;
    for (std::size_t stop = 0; stop < script.size(); ++stop) {
        if (!script[stop].starts_with("page ")) continue;
        SCOPED_TRACE("at line " + std::to_string(stop + 1) + ": " + script[stop]);
        // Each trip gets a fresh game, played from the first line up to this page, so no trip can
        // affect another.
        TestGame game;
        for (std::size_t i = 0; i < stop; ++i) game.run(script[i]);

        const std::string scene = game.scene();
        const std::vector<SpriteView> before = game.sprites();
        if (!game.shows("Description.png")) continue;
        game.tap("Description.png");
        // A page is also passed over when the button is in view but does not lead to the help
        // screen.
        if (game.scene() != "LevelScreen_Help") continue;
        game.wait(1.5);
        game.back();
        game.wait(1.5);
        ++trips;

        EXPECT_EQ(game.scene(), scene);
        check(game, before);
        Player player(game, 1);
        EXPECT_NO_THROW(finish_case(player, case_number, Temper::Sensible, goal));
    }
    return trips;
}

std::vector<std::string> panel_of(const std::vector<SpriteView>& sprites) {
    constexpr float kPanelTop = 84;
    std::vector<std::string> names;
    for (const SpriteView& view : sprites) {
        // Sprites that are fully transparent are still in the list, but the player does not see
        // them.
        if (view.centre.y < kPanelTop && view.opacity > 0) names.push_back(view.picture);
    }
    // Sorting makes two panels comparable whatever their drawing order.
    std::ranges::sort(names);
    return names;
}

std::vector<std::uint32_t> pixels_in(TestGame& game, const Rect& box) {
    const SDL_Surface& frame = game.draw().develop();
    std::vector<std::uint32_t> pixels;
    // Design units count up from the bottom and rows count down from the top. With a height of
    // 768, a box from 0 to 84 covers rows 684 to 767.
    for (auto row = static_cast<int>(kDesignSize.height - box.top); row < kDesignSize.height - box.bottom; ++row) {
        // The pitch is in bytes and may include padding, so the row is found before the cast to
        // pixels.
        const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame.pixels) + row * frame.pitch);
        for (auto column = static_cast<int>(box.left); column < box.right; ++column) pixels.push_back(line[column]);
    }
    return pixels;
}

std::size_t pixels_changed(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after) {
    EXPECT_EQ(before.size(), after.size());
    std::size_t changed = 0;
    // Boxes of unequal size already fail above; the shorter length keeps the loop inside both.
    for (std::size_t pixel = 0; pixel < std::min(before.size(), after.size()); ++pixel) {
        if (before[pixel] != after[pixel]) ++changed;
    }
    return changed;
}

}  // namespace quill
