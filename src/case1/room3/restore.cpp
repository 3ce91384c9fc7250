// Back from the help screen. The bolts taken out before the fourth, the wheels of the locks, the cut pipes before the
// key is taken, the item of the last bag, the evidence and the scanner are not kept, and have to be done again.

#include "case1/room3/case_1_investigation_3.h"

namespace quill {

using namespace case1::room3;

// In the order of the flags: a later step may take back what an earlier one put into the panel.
void case_1_investigation_3::check_userdefault(float) {
    const auto done = [](Step step) { return kSteps.is_done(step); };
    const auto found_in_panel = [this](Icon icon) {
        photo_->piece(icon).in_panel = true;
        panel_.put_back(icon);
        scale_in(panel_[icon]);
    };

    if (done(Step::CutterTaken)) {
        scale_in(panel_[Icon::Cutter]);
        scale_out(room_cutter_);
    }
    if (done(Step::MapBookPieceTaken)) {
        found_in_panel(Icon::MapBookPiece);
        scale_out(seen_on_map_book_);
    }
    if (done(Step::TShirtPieceTaken)) {
        found_in_panel(Icon::TShirtPiece);
        scale_out(seen_on_t_shirt_);
    }
    if (done(Step::FloorPieceTaken)) {
        found_in_panel(Icon::FloorPiece);
        scale_out(floor_piece_);
    }
    if (done(Step::WindowPieceTaken)) {
        found_in_panel(Icon::WindowPiece);
        scale_out(window_piece_, window_);
    }
    if (done(Step::KeyTaken)) {
        scale_in(panel_[Icon::Key]);
        scale_out(pipes_.key, panel_[Icon::Cutter]);
        pipes_.cut = true;
        pipes_.key_taken = true;
    }
    if (done(Step::ClockPieceTaken)) found_in_panel(Icon::ClockPiece);
    if (done(Step::ClockOpened)) {
        clock_.leave_open();
        arm(panel_[Icon::ClockPiece]);
        scale_out(panel_[Icon::Key]);
    }
    if (done(Step::PhotoComplete)) computer_opener_.available = true;
    restore_pieces();
    restore_computer_and_bags();
}

void case_1_investigation_3::restore_pieces() {
    bool all_laid = true;
    for (const PhotoPiece& piece : photo_->pieces()) {
        if (kSteps.is_done(piece.placed)) {
            photo_->restore(piece.icon);
        } else {
            all_laid = false;
        }
    }
    if (all_laid) computer_opener_.available = true;
}

void case_1_investigation_3::restore_computer_and_bags() {
    const auto done = [](Step step) { return kSteps.is_done(step); };

    if (done(Step::PasswordAccepted)) computer_.leave_unlocked();
    if (done(Step::ComputerFinished)) {
        computer_.finish();
        bag_opener_.available = true;
    }
    if (done(Step::BagOpened)) {
        bag_.open = true;
        bag_.leave_open();
    }
    if (done(Step::BagItemTaken)) {
        bag_.item_taken = true;
        bag_.item->set_position(Bag::kItemSlot);
        scale_in(bag_.item);
        spend(bag_.item);  // or a tap in the panel would take it again
        last_bag_opener_.available = true;
    }
    if (done(Step::BladeTaken)) {
        bag_.blade_taken = true;
        bag_.blade->set_position(Bag::kBladeSlot);
        scale_in(bag_.blade);
    }
    if (done(Step::CoverCut)) leave_cover_cut();
    if (done(Step::PartitionOff)) leave_partition_off();
    if (done(Step::LastBagTaken)) {
        scale_out(last_bag_.lock.wheels(), last_bag_opener_.zone);
        scale_in(panel_[Icon::LastBag]);
        last_bag_.taken = true;
    }
    if (done(Step::LastBagOpened)) {
        scale_out(bag_.item);
        last_bag_.leave_open();
    }
}

}  // namespace quill
