#pragma once

#include <array>
#include <functional>

#include "common/investigation/piece_puzzle.h"

namespace quill::case2 {

/// The note torn into six scraps, which the player finds all over the hotel and puts together on a board in the
/// study. Put together it shows the laptop's code.
class TornNote {
public:
    static constexpr std::size_t kScraps = 6;

    /// Adds the board and the pieces that appear on it, scaled out.
    void add_board(Node& parent);
    /// The slot of each scrap, in the order of the pieces.
    void add_slot(Sprite* loose_scrap, Sprite* slot);
    /// Adds the note as it lies on the board, and as an icon in the panel, scaled out.
    void add_note(Node& parent);

    [[nodiscard]] Sprite* board() const { return board_; }
    [[nodiscard]] Sprite* note() const { return note_; }
    [[nodiscard]] Sprite* note_icon() const { return note_icon_; }
    [[nodiscard]] const std::array<Sprite*, kScraps>& board_pieces() const { return pieces_; }

    /// Brings the board in, with its slots; growing, or at once.
    void bring_up(bool grow);
    [[nodiscard]] bool is_up() const { return up_; }

    /// When the finger lifts: each scrap that lies on its own slot is placed, and every other goes back.
    void drop(const std::function<void(std::size_t scrap)>& on_placed,
              const std::function<void(std::size_t scrap)>& on_missed);
    /// For a scrap that was placed on an earlier visit.
    void restore_placed(std::size_t scrap);
    [[nodiscard]] bool is_complete() const { return puzzle_.is_complete(); }
    /// The scraps give way to the whole note.
    void join() const;

private:
    static constexpr float kSlotScale = 0.5f;

    Sprite* board_ = nullptr;
    std::array<Sprite*, kScraps> pieces_{};  ///< as they lie on the board once placed
    std::array<Sprite*, kScraps> loose_{};
    std::array<Sprite*, kScraps> slots_{};
    std::size_t slots_added_ = 0;
    Sprite* note_ = nullptr;
    Sprite* note_icon_ = nullptr;
    PiecePuzzle puzzle_{{5000, 2000}};
    bool up_ = false;
};

}  // namespace quill::case2
