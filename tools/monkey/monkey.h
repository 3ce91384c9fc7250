#pragma once

#include <functional>

#include "monkey/player.h"

namespace quill {

enum class Temper {
    Sensible,  ///< only ever follows the guide
    Wild,      ///< also taps, drags and types at random, at any moment
    Restless,  ///< wild, and keeps leaving for the help screen
};

/// From the launch into the first screen of a case, as the newest one open.
void start_case(Player& player, int case_number);

/// How far a case is to be played: by default until it is solved and the next case is open.
using Goal = std::function<bool(Player&)>;

/// Plays on until the goal is reached. Throws ReplayFailure at a dead end, or on finding itself back on the case map.
void finish_case(Player& player, int case_number, Temper temper, const Goal& goal = {});

}  // namespace quill
