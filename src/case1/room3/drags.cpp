#include "case1/room3/case_1_investigation_3.h"
#include "common/investigation/drag.h"

namespace quill {

using namespace case1::room3;

namespace {

constexpr float kKeyFrameTime = 0.5f;

bool has_been_moved(const Node* tool) {
    return tool->z() == kDraggedZ;
}

}  // namespace

void case_1_investigation_3::touch_moved(Vec2 at) {
    // From the first move on, the cigarette and the address are drawn above the scanner they go through.
    panel_[Icon::Cigarette]->set_z(kDraggedZ);
    panel_[Icon::Address]->set_z(kDraggedZ);
    if (scanner_.running) return;

    switch (drag_) {
        case Drag::Cutter:
            follow_finger(panel_[Icon::Cutter], at);
            if (overlaps(panel_[Icon::Cutter], pipes_.key)) cut_pipes();
            break;
        case Drag::Key:
            follow_finger(panel_[Icon::Key], at, kDraggedZ);
            if (try_key(panel_[Icon::Key], clock_.keyhole, numbered("case_1_3_key_anim_%d.png", 1, 2), kKeyFrameTime)) {
                turn_key();
            }
            break;
        case Drag::Piece:
            if (photo_->is_open()) follow_finger(panel_[held_piece_], at, kDraggedZ);
            break;
        case Drag::Blade:
            if (close_ups_.is_marked(CloseUp::LastBag)) follow_finger(bag_.blade, at, kDraggedZ);
            break;
        case Drag::Screwdriver:
            if (!close_ups_.is_marked(CloseUp::LastBag)) break;
            follow_finger(screwdriver_, at, kDraggedZ);
            last_bag_.tip->set_position(screwdriver_->position() + Vec2{65, 20});
            screwdriver_->set_picture("case_1_last_bag_screwdriver.png");
            break;
        case Drag::None:
            break;
    }
}

void case_1_investigation_3::touch_ended(Vec2) {
    if (scanner_.running) return;
    drop();
    try_bag_lock();
    try_last_bag_lock();
    if (photo_->announce_completion()) complete_photo();
}

// A tool that has not reached its target goes back to the panel. The blade and the screwdriver are only tested once
// they have been moved, so that the tap that takes one up does not put it straight back.
void case_1_investigation_3::drop() {
    switch (drag_) {
        case Drag::Cutter:
            panel_.put_back(Icon::Cutter);
            drag_ = Drag::None;
            break;
        case Drag::Key:
            panel_.put_back(Icon::Key);
            drag_ = Drag::None;
            break;
        case Drag::Piece:
            if (photo_->is_open()) photo_->drop(panel_);
            break;
        case Drag::Blade:
            if (!has_been_moved(bag_.blade)) break;
            if (overlaps(bag_.blade, last_bag_.cover)) {
                cut_cover();
            } else {
                bag_.blade->set_position(Bag::kBladeSlot);
            }
            drag_ = Drag::None;
            break;
        case Drag::Screwdriver: {
            if (!has_been_moved(screwdriver_)) break;
            for (std::size_t bolt = 0; bolt < LastBag::kBolts; ++bolt) {
                if (!last_bag_.bolt_out[bolt] && overlaps(last_bag_.tip, last_bag_.bolts[bolt])) return unscrew(bolt);
            }
            put_screwdriver_back();
            drag_ = Drag::None;
            break;
        }
        case Drag::None:
            break;
    }
}

// A cancelled touch drops nothing. Rather than leave what was in hand where the finger was, for the next touch to
// carry off without a tap, it goes back where it came from.
void case_1_investigation_3::touch_cancelled() {
    switch (drag_) {
        case Drag::Cutter:
            panel_.put_back(Icon::Cutter);
            break;
        case Drag::Key:
            panel_.put_back(Icon::Key);
            break;
        case Drag::Piece:
            if (photo_->piece(held_piece_).in_panel) panel_.put_back(held_piece_);
            break;
        case Drag::Blade:
            bag_.blade->set_position(Bag::kBladeSlot);
            break;
        case Drag::Screwdriver:
            put_screwdriver_back();
            break;
        case Drag::None:
            break;
    }
    drag_ = Drag::None;
}

}  // namespace quill
