/*
 * Builds the shared Home button for a screen, which keeps the returned sprite for hit tests and
 * feedback.
 */
#include "shell/home_button.h"

#include "common/sound.h"

namespace quill {

Sprite* add_home_button(Node& screen) {
    return add_sprite(screen, "Setting_Home.png", {81, 698}, 100);
}

void press_home_button(Sprite* button) {
    play("Homepage_003 (3).mp3");
    button->run(bounce(0.6f, 1, 0.5f));
}

}  // namespace quill
