/*
 * Keeps a sprite and a bit for each piece of dust, so that hiding the pile and showing it again
 * brings back only what is unswept.
 */
#include "common/investigation/dust_sweep.h"

#include "common/sound.h"

namespace quill {

DustSweep::DustSweep(Node& parent, const std::array<Vec2, kPieces>& places) {
    for (std::size_t i = 0; i < kPieces; ++i) {
        pieces_[i] = add_scaled_out(parent, numbered("case_1_dust_item_%d.png", static_cast<int>(i) + 1), places[i]);
    }
}

void DustSweep::show() const {
    for (std::size_t i = 0; i < kPieces; ++i) {
        if (!swept_[i]) scale_in(pieces_[i]);
    }
}

bool DustSweep::sweep_at(Vec2 point) {
    for (std::size_t i = 0; i < kPieces; ++i) {
        // Where pieces overlap, the lowest index goes first and the others wait for later taps.
        if (!reaches(pieces_[i], point)) continue;
        play("3_swipe_right.mp3");
        scale_out(pieces_[i]);
        swept_.set(i);
        return true;
    }
    return false;
}

}  // namespace quill
