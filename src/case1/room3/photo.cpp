// The six pieces of Torvane's torn photo, found about the room and laid together on the wall.

#include "case1/room3/case_1_investigation_3.h"
#include "common/investigation/flight.h"

namespace quill {

using namespace case1::room3;

namespace {

// clang-format off
constexpr Find kClockPiece{.piece = Icon::ClockPiece, .step = Step::ClockPieceTaken, .sound = "touchWrong.mp3"};
constexpr Find kWindowPiece{.piece = Icon::WindowPiece, .step = Step::WindowPieceTaken, .arrives_at = 0.3f,
                            .input_after = 2.6f};
constexpr Find kMapBookPiece{.piece = Icon::MapBookPiece, .step = Step::MapBookPieceTaken};
constexpr Find kFloorPiece{.piece = Icon::FloorPiece, .step = Step::FloorPieceTaken, .peak = 2};
constexpr Find kTShirtPiece{.piece = Icon::TShirtPiece, .step = Step::TShirtPieceTaken};
// clang-format on

/// When what was seen of a piece in the room goes.
constexpr float kSeenUntil = 2.4f;

}  // namespace

void case_1_investigation_3::find(Sprite* found, const Find& how) {
    pause_input(how.input_after);
    play(how.sound);
    const Flight flight{.peak = how.peak, .settle_time = 1, .travel_time = 1, .arrives_at = how.arrives_at};
    found->run(fly_to(panel_.slot(how.piece), flight));
    kSteps.mark_done(how.step);
}

void case_1_investigation_3::take_clock_piece() {
    photo_->piece(Icon::ClockPiece).in_panel = true;
    find(panel_[Icon::ClockPiece], kClockPiece);
}

void case_1_investigation_3::take_window_piece() {
    constexpr float kArrival = 2.5f;
    find(window_piece_, kWindowPiece);
    window_piece_->run(scale_after(kArrival, 0, 0.1f));
    window_->run(scale_to(0.1f, 0));  // its close-up has nothing more to show
    panel_[Icon::WindowPiece]->run(scale_after(kArrival, 1));
    photo_->piece(Icon::WindowPiece).in_panel = true;
}

void case_1_investigation_3::take_map_book_piece() {
    photo_->piece(Icon::MapBookPiece).in_panel = true;
    find(panel_[Icon::MapBookPiece], kMapBookPiece);
    seen_on_map_book_->run(scale_after(kSeenUntil, 0, 0.1f));
    spend(map_book_);
}

void case_1_investigation_3::take_floor_piece() {
    floor_piece_->set_picture("main-pnl_20.png");
    find(floor_piece_, kFloorPiece);
    floor_piece_->run(scale_after(kSeenUntil, 0, 0.1f));
    panel_[Icon::FloorPiece]->run(scale_after(kSeenUntil, 1));
    photo_->piece(Icon::FloorPiece).in_panel = true;
}

void case_1_investigation_3::take_t_shirt_piece() {
    photo_->piece(Icon::TShirtPiece).in_panel = true;
    find(panel_[Icon::TShirtPiece], kTShirtPiece);
    seen_on_t_shirt_->run(scale_after(kSeenUntil, 0, 0.1f));
}

// A piece follows the finger only while the photo is open, but it can be taken up at any time.
void case_1_investigation_3::pick_up(Icon piece, std::string_view sound) {
    start_drag(Drag::Piece, sound);
    held_piece_ = piece;
}

void case_1_investigation_3::complete_photo() {
    play("hair-colour-done.mp3");
    if (!kSteps.is_done(Step::PhotoComplete)) computer_opener_.available = true;
    kSteps.mark_done(Step::PhotoComplete);
}

}  // namespace quill
