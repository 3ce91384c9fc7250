/*
 * Tests loose pieces against their zones when the finger lifts, and reports each result by the
 * piece's index.
 */
#include "common/investigation/piece_puzzle.h"

#include <algorithm>

#include "common/sound.h"

namespace quill {

void PiecePuzzle::drop(const Outcome& on_placed, const Outcome& on_missed) {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& piece = pieces_[i];
        if (piece.placed) continue;
        piece.placed = overlaps(piece.loose, piece.zone);
        if (piece.placed) {
            play("sfx_complete.mp3");
            park(piece.zone, zone_parking_);
            // The piece already counts as placed here, so is_complete is true inside the call for
            // the last one.
            on_placed(i);
        } else {
            on_missed(i);
        }
    }
}

bool PiecePuzzle::is_complete() const {
    return std::ranges::all_of(pieces_, &Piece::placed);
}

}  // namespace quill
