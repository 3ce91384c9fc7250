/*
 * Shows an animated title and sign until a single timer, set in set_up(), moves on to the title
 * screen. The back key asks for the activity's exit dialog and leaves that timer running.
 */
#include "shell/loading_screen.h"

#include "shell/bridge/admob_helper.h"

namespace quill {

Loading_Screen::Loading_Screen()
    : Screen(window_habits(TouchSpace::WindowLessBanner, /*scaling_time=*/1, /*banner_wait=*/5)) {}

void Loading_Screen::set_up() {
    TouchOn();
    add_sprite(*this, "Loading_Background.png", kCentre);

    Sprite* title = add_sprite(*this, "Loding_Varek_Title.png", {512, 1125});
    // Two seconds of waiting and two of moving bring the title to rest at second 4.
    title->run(sequence(wait(2), move_to(2, {512, 600})));
    title->run(forever(sequence(rotate_to(1, 5), rotate_to(1, -5))));

    Sprite* sign = add_scaled_out(*this, "Loading-1.png", {512, 360});
    sign->run(scale_after(3, 1, 3));
    sign->run(forever(animate(numbered("Loading-%d.png", 1, 3), 0.5f)));

    once(10, &Loading_Screen::Replace_scene);
}

void Loading_Screen::back_key() {
    debug_log("You pressed back button");
    AdmobHelper::exitDialog();
}

void Loading_Screen::Replace_scene(float) {
    go_to(Route::Title);
}

}  // namespace quill
