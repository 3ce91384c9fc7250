#include "case2/investigation/case_2_investigation.h"
#include "common/investigation/drag.h"

namespace quill {

using namespace case2;

namespace {

constexpr float kPortZoneScale = 0.7f;
constexpr Vec2 kInPort{861, 240};
constexpr int kPluggedInZ = 1;

}  // namespace

void case_2_investigation::touch_moved(Vec2 at) {
    switch (held_) {
        case Held::Nothing:
            break;
        case Held::Key:
            if (!close_ups_.is_marked(CloseUp::Locker)) break;
            follow_finger(panel_[Icon::Key], at, kDraggedZ);
            // The touch ends unheard, and the key goes back to its slot, unseen, at the end of the next one.
            if (locker_.try_key(panel_[Icon::Key])) pause_input(3);
            break;
        case Held::Scrap:
            if (torn_note_.is_up()) follow_finger(panel_[held_icon_], at, kDraggedZ);
            break;
        case Held::PenDrive:
            if (!laptop_.is_unlocked()) break;
            follow_finger(panel_[Icon::PenDrive], at, kDraggedZ);
            // Unseen, and until now too small to be hit.
            port_zone_->set_scale(kPortZoneScale);
            break;
        case Held::Evidence:
            if (laptop_.suspect_chosen) follow_finger(panel_[held_icon_], at, kDraggedZ);
            break;
    }
}

// Also the end of the first touch after a take or a key in the lock, whose own ends went unheard.
void case_2_investigation::touch_ended(Vec2) {
    offer_arrows();
    if (held_ == Held::Key) panel_.put_back(Icon::Key);
    if (lounge_.rubbish.is_clear() && !lounge_.rubbish_cleared) {
        lounge_.rubbish_cleared = true;
        arm(lounge_.pen_drive, lounge_.bin_scrap, lounge_.bin_corner);
    }
    if (held_ == Held::Scrap) {
        torn_note_.drop([this](std::size_t scrap) { kSteps.mark_done(nth(Step::FirstScrapPlaced, scrap)); },
                        [this](std::size_t scrap) { panel_.put_back(nth(Icon::BinScrap, scrap)); });
    }
    if (torn_note_.is_complete() && !kSteps.is_done(Step::NoteTaken)) once(1, &case_2_investigation::delay);
    if (held_ == Held::PenDrive && laptop_.is_unlocked() && overlaps(panel_[Icon::PenDrive], port_zone_)) {
        plug_in_pen_drive();
    }
    if (held_ == Held::Evidence) {
        if (const auto pair = evidence_.drop(panel_)) kSteps.mark_done(nth(Step::FirstEvidenceMatched, *pair));
    }
    start_arrest_when_all_matched();
    held_ = Held::Nothing;
}

// A drag that the system takes away drops nothing: whatever was in hand goes back to its slot, even the pen drive and
// the evidence, which a missed drop leaves where they fell.
void case_2_investigation::touch_cancelled() {
    put_back_what_is_held();
}

void case_2_investigation::put_back_what_is_held() {
    if (held_ != Held::Nothing) panel_.put_back(held_icon_);
    held_ = Held::Nothing;
}

void case_2_investigation::plug_in_pen_drive() {
    kSteps.mark_done(Step::PenDrivePlugged);
    play("sfx_complete.mp3");
    park(port_zone_, {5000, 2000});
    set_pen_drive_in_port();
    laptop_.folder->run(scale_after(1, 1, 0.2f));
}

/// From now on the laptop stays open, to the end of the case.
void case_2_investigation::set_pen_drive_in_port() {
    Sprite* pen_drive = panel_[Icon::PenDrive];
    pen_drive->set_z(kPluggedInZ);
    pen_drive->set_position(kInPort);
    scale_out(close_button_);
}

void case_2_investigation::start_arrest_when_all_matched() {
    if (!evidence_.is_complete() || arrest_begun_) return;
    arrest_begun_ = true;
    TouchOff();
    match_banner_->run(scale_after(1, 1, 0.5f));
    once(1.5f, &case_2_investigation::end);
}

}  // namespace quill
