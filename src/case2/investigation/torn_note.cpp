/*
 * Runs the torn note's puzzle, from loose scraps dropped on slots to the joined note. One index
 * ties a loose scrap, its slot, its board piece and its flag together, so add_slot has to be
 * called in scrap order.
 */
#include "case2/investigation/torn_note.h"

namespace quill::case2 {
namespace {

constexpr Vec2 kPieces[TornNote::kScraps] = {{382, 444}, {467, 442}, {547, 441}, {381, 370}, {466, 368}, {547, 370}};

}  // namespace

void TornNote::add_board(Node& parent) {
    board_ = add_scaled_out(parent, "case_2_paper-piece_BG.png", kCentre);
    make_frames(board_);
    for (std::size_t i = 0; i < kScraps; ++i) {
        pieces_[i] = add_scaled_out(parent, numbered("case_2_paper-piece_%d.png", static_cast<int>(i) + 1), kPieces[i]);
    }
}

void TornNote::add_slot(Sprite* loose_scrap, Sprite* slot) {
    loose_.at(slots_added_) = loose_scrap;
    // The count moves on only here, after both arrays are filled; at() throws if more slots are
    // added than there is room for.
    slots_.at(slots_added_++) = slot;
    puzzle_.add(loose_scrap, slot);
}

void TornNote::add_note(Node& parent) {
    note_ = add_scaled_out(parent, "case_2_paper_final-piece-.png", {458, 404});
    note_icon_ = add_scaled_out(parent, "case_2_paper_final-piece-.png", {317, 38});
}

void TornNote::bring_up(bool grow) {
    up_ = true;
    // Without growing, the board keeps its present scale, but the slots are set up all the same.
    if (grow) board_->run(scale_to(0.5f, 1));
    set_scale_of(kSlotScale, slots_);
}

void TornNote::drop(const std::function<void(std::size_t)>& on_placed,
                    const std::function<void(std::size_t)>& on_missed) {
    puzzle_.drop(
        [&](std::size_t scrap) {
            scale_out(loose_[scrap]);
            pieces_[scrap]->run(bounce(1.2f, 1, 0.5f));
            on_placed(scrap);
        },
        on_missed);
}

// Unlike a drop, it neither bounces the piece nor calls on_placed.
void TornNote::restore_placed(std::size_t scrap) {
    puzzle_.restore(scrap);
    scale_out(loose_[scrap]);
    scale_in(pieces_[scrap]);
}

void TornNote::join() const {
    scale_out(pieces_, loose_);
    scale_in(note_);
}

}  // namespace quill::case2
