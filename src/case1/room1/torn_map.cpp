/*
 * Builds the torn map puzzle and moves its pieces between parking place, finger and board. Icon,
 * piece sprite and table entry share one index, so the three must stay in the same order. A tap on
 * an icon chooses the held piece, which then follows the finger until a drop lets the puzzle place
 * or park it.
 */
#include "case1/room1/torn_map.h"

#include "common/investigation/drag.h"
#include "common/investigation/tap_zone.h"

namespace quill::case1::room1 {
namespace {

struct Piece {
    Vec2 zone;
    Vec2 place;
};

constexpr Piece kPieces[] = {
    {.zone = {251, 508}, .place = {307, 444}},  //
    {.zone = {392, 409}, .place = {443, 416}},  //
    {.zone = {322, 252}, .place = {374, 293}},  //
    {.zone = {744, 509}, .place = {686, 440}},  //
    {.zone = {712, 275}, .place = {654, 319}},
};
constexpr Vec2 kZoneParking{10000, 5000};
constexpr Vec2 kPieceParking{5307, 444};
constexpr int kHeldZ = 5;

}  // namespace

TornMap::TornMap(Node& parent, const Panel& panel)
    : board_(add_scaled_out(parent, "case_1_blank_map.png", kCentre)), puzzle_(kZoneParking) {
    make_frames(board_);  // the pieces are dropped onto it all the same
    for (int i = 0; i < std::ssize(kPieces); ++i) {
        // Icon numbers run on from the first: i = 4 gives 25 + 4 = 29, the last map piece.
        icons_.push_back(panel[static_cast<Icon>(static_cast<int>(Icon::FirstMapPiece) + i)]);
        pieces_.push_back(add_sprite(parent, numbered("case_1_map_pices_%d.png", i + 1), {5000, 50}));
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i) puzzle_.add(pieces_[i], add_tap_zone(parent, kPieces[i].zone, 1));
}

bool TornMap::pick_up_at(Vec2 point) {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        if (!reaches(icons_[i], point)) continue;
        held_ = pieces_[i];
        scale_in(board_);
        return true;
    }
    return false;
}

// Needs an earlier successful pick-up, since held_ is null until then. It stays set after a drop.
void TornMap::carry_to(Vec2 point) const {
    follow_finger(held_, point, kHeldZ);
}

void TornMap::drop() {
    const auto place = [this](std::size_t i) {
        pieces_[i]->set_position(kPieces[i].place);
        scale_out(icons_[i]);
    };
    // A parked piece keeps its panel icon, so it can be picked up again.
    puzzle_.drop(place, [this](std::size_t i) { park(pieces_[i], kPieceParking); });
}

void TornMap::put_away() const {
    park(held_, kPieceParking);
}

}  // namespace quill::case1::room1
