#pragma once

#include "monkey/player.h"

// A guide makes one sensible move, from whatever state the game is in: it knows the codes and what goes where, but
// learns everything else from the screen and the step flags. It is only asked while input is on.

namespace quill {

void guide_case_1(Player& player);
void guide_case_1_room_3(Player& player);
void guide_case_2(Player& player);
void guide_case_3(Player& player);

}  // namespace quill
