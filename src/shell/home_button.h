#pragma once

#include "common/sprites.h"

namespace quill {

/// In the top left corner of the map's pages and of the help screen.
Sprite* add_home_button(Node& screen);
/// Its sound and its bounce. Where it leads is up to the screen.
void press_home_button(Sprite* button);

}  // namespace quill
