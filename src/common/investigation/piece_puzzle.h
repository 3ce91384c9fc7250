#pragma once

#include <functional>

#include "common/sprites.h"

namespace quill {

/// A torn picture: each loose piece has to be dropped on a zone of its own. Pieces are numbered from 0 as added.
class PiecePuzzle {
public:
    using Outcome = std::function<void(std::size_t piece)>;

    /// A zone that has its piece is parked at the given place.
    explicit PiecePuzzle(Vec2 zone_parking) : zone_parking_(zone_parking) {}

    void add(Sprite* loose, Sprite* zone) { pieces_.push_back({loose, zone}); }

    /// When the finger lifts: tests every piece that is not yet placed, whichever was dragged.
    void drop(const Outcome& on_placed, const Outcome& on_missed);
    /// For a piece that was placed on an earlier visit.
    void restore(std::size_t piece) { pieces_.at(piece).placed = true; }

    [[nodiscard]] bool is_placed(std::size_t piece) const { return pieces_.at(piece).placed; }
    [[nodiscard]] bool is_complete() const;

private:
    struct Piece {
        Sprite* loose;
        Sprite* zone;
        bool placed = false;
    };

    Vec2 zone_parking_;
    std::vector<Piece> pieces_;
};

}  // namespace quill
