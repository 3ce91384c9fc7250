#pragma once

#include "case1/room1/story.h"
#include "common/investigation/piece_puzzle.h"

namespace quill::case1::room1 {

/// The five pieces of the map and the board they are put together on. A piece's icon stays in the panel until the
/// piece is in its place.
class TornMap {
public:
    /// Adds the board, the pieces and their zones.
    TornMap(Node& parent, const Panel& panel);

    void offer_pieces() const { scale_in(icons_); }

    /// Picks up the piece whose icon is under the finger, if there is one, and brings out the board for good.
    bool pick_up_at(Vec2 point);
    /// Once it is, the board stands over the room as a close-up would: nothing else opens.
    [[nodiscard]] bool is_out() const { return board_->is_in_view(); }
    void carry_to(Vec2 point) const;
    void drop();
    void put_away() const;

    [[nodiscard]] bool is_whole() const { return puzzle_.is_complete(); }

private:
    Sprite* board_;
    std::vector<Sprite*> icons_;
    std::vector<Sprite*> pieces_;
    PiecePuzzle puzzle_;
    Sprite* held_ = nullptr;
};

}  // namespace quill::case1::room1
