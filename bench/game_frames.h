#pragma once

#include <string>
#include <vector>

namespace quill::bench {

/// A case's solution, as far as the game can play it: a case still being built leads to a screen that is not there.
struct Walkthrough {
    std::string name;
    std::vector<std::string> lines;
    bool is_whole;
    bool plays_again = false;  ///< in the same run: case 1's hub, for one, remembers its stage until the game ends
};

/// Every walkthrough there is, found and tried once.
const std::vector<Walkthrough>& walkthroughs();

/// Frames of each screen, of its transitions, and the building of each scene with its first frame.
void register_screens();

/// The walkthroughs without drawing, the memory of the whole game, and its appetite in the background.
void register_whole_game();

}  // namespace quill::bench
