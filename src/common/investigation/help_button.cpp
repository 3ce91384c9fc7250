/*
 * Adds the help button, parked or already in its corner, and opens the help screen.
 */
#include "common/investigation/help_button.h"

#include "common/routes.h"
#include "common/sound.h"

namespace quill {

Sprite* add_help_button(Node& parent, int z) {
    Sprite* button = add_parked_help_button(parent, {}, z);
    bring_in_help_button(button);
    return button;
}

Sprite* add_parked_help_button(Node& parent, Vec2 at, int z) {
    Sprite* button = add_sprite(parent, "Description.png", at, z);
    button->set_scale(0.8f);
    return button;
}

void bring_in_help_button(Sprite* button) {
    button->set_position(kHelpButtonPlace);
    // Goes on from the parked scale of 0.8: up to 1 and back, half a second each way.
    button->run(pulse(1, 0.8f));
}

void open_help() {
    play("play_btn.mp3");
    go_to(Route::Help, tile_fade(1));
}

}  // namespace quill
