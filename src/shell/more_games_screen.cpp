/*
 * Hangs four picture tiles that rock from side to side, and a button that leads back to the case
 * map. A constant table gives each tile's picture, nail, first swing and AdmobHelper function.
 * Building the screen turns each row into a sprite stored beside its function, and a touch is then
 * tested against those pairs and the back button.
 */
#include "shell/more_games_screen.h"

#include "shell/bridge/admob_helper.h"

namespace quill {
namespace {

struct Game {
    std::string_view picture;
    Vec2 nail;
    float first_swing;  ///< in degrees
    void (*link)();
};

constexpr Game kGames[] = {
    {.picture = "game1.png", .nail = {289.366669f, 626.602844f}, .first_swing = 3, .link = AdmobHelper::game1_link},
    {.picture = "game2.png", .nail = {771.574951f, 626.602844f}, .first_swing = -3, .link = AdmobHelper::game2_link},
    {.picture = "game3.png", .nail = {289.366669f, 300}, .first_swing = 3, .link = AdmobHelper::game3_link},
    {.picture = "game4.png", .nail = {771.574951f, 300}, .first_swing = -3, .link = AdmobHelper::game4_link},
};

}  // namespace

GamesLink_Screen::GamesLink_Screen() : Screen(window_habits(TouchSpace::WindowLessBanner, /*scaling_time=*/0.2f)) {}

void GamesLink_Screen::set_up() {
    debug_log("1_level");
    add_sprite(*this, "main-BG_giude.png", kCentre);
    debug_log("2_level");
    debug_log("3_level");
    for (const Game& game : kGames) {
        Sprite* tile = add_sprite(*this, game.picture, game.nail);
        // Anchored at the middle of its top edge, the tile hangs from its nail and turns about it.
        tile->set_anchor({0.5f, 1});
        // The angles are absolute, so after the first half second the first tile swings between 3
        // and -3 degrees, while its neighbour starts the other way.
        tile->run(forever(sequence(rotate_to(0.5f, game.first_swing), rotate_to(0.5f, -game.first_swing))));
        links_.push_back({tile, game.link});
    }

    back_ = add_sprite(*this, "Setting_Previous.png", {100, 700});
    back_->run(pulse(0.9f, 1));
    add_sprite(*this, "Setting_Video-Ads.png", {70.430603f, 7000000})->set_scale(0.9f);  // parked
    debug_log("6_level");
}

void GamesLink_Screen::touch_began(Vec2 at) {
    for (const Link& link : links_) {
        if (!hits(link.tile, at)) continue;
        play("level_viewtap.mp3");
        link.follow();
    }
    if (hits(back_, at)) {
        play("level_viewtap.mp3");
        go_to(Route::CaseMap);
    }
}

void GamesLink_Screen::back_key() {
    debug_log("You pressed back button");
    go_to(Route::CaseMap);
}

}  // namespace quill
