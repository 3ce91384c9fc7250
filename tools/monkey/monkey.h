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

/// Whether the case opens from the case map and its guide makes a move there. Until a case is built, its guide is an
/// empty stub.
[[nodiscard]] bool can_be_played(int case_number);

/// Lines for a script that fail unless the game stands where the player now sees it: the scene, the open cases and
/// each of the case's flags.
[[nodiscard]] std::vector<std::string> where_it_stands(Player& player, int case_number);

}  // namespace quill
