/*
 * Shows the second map page and leads back to the first, pausing the music that unfold() will
 * resume there.
 */
#include "shell/map/coming_soon.h"

namespace quill {

void LevelScreen_2::set_up() {
    TouchOn();
    unfold("level_coming-soon.png");
    previous_ = add_sprite(map(), "Setting_Previous.png", {120, 84});
    previous_->run(pulse());
}

void LevelScreen_2::map_touched(Vec2 at) {
    if (!hits(previous_, at)) return;
    audio().pause_music();
    play("level_viewtap.mp3");
    go_to(Route::CaseMap, slide_in(kFromLeft, 1));
}

}  // namespace quill
