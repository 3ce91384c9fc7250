/*
 * Shares touch handling between the map pages: the PanningMap follows the finger, and the start of
 * a touch also reaches the subclass in map space. unfold() must run before any touch, since it
 * sets map_ and home_.
 */
#include "shell/map/map_page.h"

#include "shell/home_button.h"

namespace quill {

void MapPage::unfold(std::string_view picture) {
    audio().resume_music();
    map_ = add(std::make_unique<PanningMap>(picture));
    home_ = add_home_button(*this);
}

void MapPage::touch_began(Vec2 at) {
    if (hits(home_, at)) {
        press_home_button(home_);
        go_to(Route::Title, out_in_wipe(1));
    }
    map_->grab(at);
    map_touched(map_->on_map(at));
}

void MapPage::touch_moved(Vec2 at) {
    map_->drag(at);
}

void MapPage::touch_ended(Vec2 at) {
    const Vec2 point = map_->on_map(at);
    debug_log("X=%3.0f y=%3.0f", point.x, point.y);
    map_->release();
}

void MapPage::back_key() {
    TouchOff();
    go_to(Route::Title, fade(1));
}

}  // namespace quill
