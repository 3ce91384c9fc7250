/*
 * Moves one dragged thing with the finger and decides what happens where it goes. start_drag picks
 * the thing, touch_moved carries and tests it, and touch_ended or touch_cancelled puts it back and
 * clears drag_. A key or card that hits its target clears drag_ early, so lifting the finger
 * afterwards does not return it to the panel.
 */
#include "case1/room1/case_1_investigation.h"
#include "case1/run_state.h"
#include "common/investigation/drag.h"

namespace quill {

using namespace case1::room1;

void case_1_investigation::start_drag(Drag drag) {
    play("select.mp3");
    drag_ = drag;
}

// The key and the card act as soon as they touch their targets; a map piece only when it is let go.
void case_1_investigation::touch_moved(Vec2 at) {
    if (drag_ == Drag::Key) {
        follow_finger(panel_[Icon::Key], at);
        if (!safe_.unlock_with(panel_[Icon::Key])) return;
        kSteps.mark_done(Step::KeyTurned);
        drag_ = Drag::None;
    } else if (drag_ == Drag::Card) {
        follow_finger(panel_[Icon::Card], at);
        if (!code_book_.reveal_with(panel_[Icon::Card])) return;
        kSteps.mark_done(Step::CodeRevealed);
        show_code_revealed();
        drag_ = Drag::None;
    } else if (drag_ == Drag::MapPiece) {
        torn_map_->carry_to(at);
    }
}

void case_1_investigation::touch_ended(Vec2) {
    // The wheels need no drag: each lifted finger tests the combination while the locker's detail
    // is marked.
    if (details_.is_marked(Detail::Locker)) small_locker_.try_combination();
    if (drag_ == Drag::Key) panel_.put_back(Icon::Key);
    if (drag_ == Drag::Card) panel_.put_back(Icon::Card);
    if (drag_ == Drag::MapPiece) torn_map_->drop();
    drag_ = Drag::None;
    offer_dustbin_if_due();
    if (torn_map_->is_whole()) leave_with_map();
}

void case_1_investigation::touch_cancelled() {
    panel_.put_back(Icon::Key);
    panel_.put_back(Icon::Card);
    if (drag_ == Drag::MapPiece) torn_map_->put_away();
    drag_ = Drag::None;
}

void case_1_investigation::leave_with_map() {
    case_1_count_step = Case1Stage::Room1Done;
    play("touch-on-hair-layer.mp3");
    go_to(Route::Case1Hub, fade(2));
}

}  // namespace quill
