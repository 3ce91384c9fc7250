#pragma once

#include "common/sprites.h"

namespace quill {

inline constexpr Vec2 kHelpButtonPlace{970, 710};

/// Pulsing, in its corner.
Sprite* add_help_button(Node& parent, int z = 0);
/// Still and out of reach, until bring_in_help_button.
Sprite* add_parked_help_button(Node& parent, Vec2 at, int z = 0);
void bring_in_help_button(Sprite* button);

/// What a tap on it does.
void open_help();

}  // namespace quill
