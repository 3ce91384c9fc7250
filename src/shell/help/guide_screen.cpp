#include "shell/help/guide_screen.h"

namespace quill {

LevelScreen_Guide::LevelScreen_Guide() : BookShelf({.touch_space = TouchSpace::Window, .touch_log = TouchLog::None}) {}

void LevelScreen_Guide::go_home() {
    go_to(Route::CaseMap, fade(1));
}

void LevelScreen_Guide::book_chosen(Route book) {
    chosen_ = book;
    once(0.1f, &LevelScreen_Guide::delay);
    once(1, &Screen::TouchOn);
}

void LevelScreen_Guide::back_key() {
    TouchOff();
    go_home();
}

void LevelScreen_Guide::delay(float) {
    open_book(chosen_);
}

/// Taps are tested on the window, but logged in the space of the screen.
void LevelScreen_Guide::touch_ended(Vec2 at) {
    const Vec2 point = to_screen().unapply(at).value_or(at);
    debug_log("%3.0f,%3.0f", point.x, point.y);
}

}  // namespace quill
