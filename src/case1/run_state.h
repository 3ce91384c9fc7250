#pragma once

namespace quill {

/// How far case 1 has come, which decides what its hub shows.
enum class Case1Stage { Intro = 0, Room1Done = 2, Room2Done = 3, Room3Done = 4 };

// These last as long as the application runs and are never stored.
inline Case1Stage case_1_count_step = Case1Stage::Intro;
/// The hidden objects found in room 2.
inline int count = 0;

}  // namespace quill
