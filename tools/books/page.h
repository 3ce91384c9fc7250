#pragma once

#include "replay/replay.h"

namespace quill {

/// A tap, or with `to` a drag. `around` is the box of the thing that is touched first, when it is a picture.
struct Gesture {
    Vec2 from;
    std::optional<Vec2> to;
    std::optional<Rect> around;
    int taps = 1;
};

struct Page {
    std::string sentence;
    std::vector<Gesture> gestures;
    int number;
};

/// Sets the game's current frame into a page, clear of the book's buttons, with the gestures marked on it.
void print_page(Replay& game, const Page& page, const std::filesystem::path& file);
/// A page with no frame, only the sentence.
void print_blank_page(Replay& game, const Page& page, const std::filesystem::path& file);

}  // namespace quill
