#pragma once

#include <filesystem>
#include <vector>

namespace quill::bench {

/// The walkthroughs there are: one for each case that has been built.
std::vector<std::filesystem::path> walkthroughs();

/// Frames of each screen, of its transitions, and the building of each scene with its first frame.
void register_screens();

/// The walkthroughs without drawing, the memory of the whole game, and its appetite in the background.
void register_whole_game();

}  // namespace quill::bench
