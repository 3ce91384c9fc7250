#include "case2/investigation/case_2_investigation.h"

namespace quill {

using namespace case2;

namespace {

constexpr float kLaptopOnDesk = 0.25f;
constexpr float kButtonOnDesk = 0.35f;
constexpr float kDrawerZone = 0.7f;
constexpr float kLoungeDrawerZone = 0.5f;
constexpr float kDustbin = 0.3f;

/// When an arrow is offered: once the items of a room are all taken, whether counted on this visit or found in the
/// flags of an earlier one. The count then jumps to a round number, from which the next room counts on.
struct ArrowOffer {
    int items_by_then;
    Step first_item;
    Step last_item;
    Step used;  ///< the arrow has been followed
    int count_after;
};

constexpr ArrowOffer kToStudy{5, Step::BeltTaken, Step::FirstScrapTaken, Step::InStudy, 10};
constexpr ArrowOffer kToLounge{14, Step::BraceletTaken, Step::DrawerItemTaken, Step::InLounge, 20};
constexpr ArrowOffer kToDressingRoom{26, Step::BoxScrapTaken, Step::PenDriveTaken, Step::InDressingRoom, 30};
constexpr ArrowOffer kBackToStudy{34, Step::HatItemTaken, Step::PocketItemTaken, Step::BackInStudy, 40};

bool all_done(Step first, Step last) {
    for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step) {
        if (!kSteps.is_done(static_cast<Step>(step))) return false;
    }
    return true;
}

/// A followed arrow goes for good, even while it still grows in: it would grow back, and lead the same way again.
void take_away(Node* arrow) {
    arrow->stop_actions();
    scale_out(arrow);
}

}  // namespace

void case_2_investigation::enter_study() {
    take_away(next_arrow_);
    background_->set_picture("case_2_room-1.png");
    study_.laptop->set_scale(kLaptopOnDesk);
    study_.laptop_button->set_scale(kButtonOnDesk);
    if (study_.left) return;
    scale_in(study_.bracelet, study_.goggles);
    set_scale_of(kDrawerZone, study_.first_drawer, study_.second_drawer);
}

void case_2_investigation::enter_lounge() {
    take_away(next_arrow_);
    scale_out(study_.first_drawer, study_.second_drawer);
    study_.left = true;
    background_->set_picture("case_2_room-3_BG.png");
    scale_out(study_.laptop, study_.laptop_button);
    scale_in(lounge_.wall_picture, lounge_.box);
    lounge_.drawer->set_scale(kLoungeDrawerZone);
    lounge_.dustbin->set_scale(kDustbin);
}

void case_2_investigation::enter_dressing_room() {
    take_away(next_arrow_);
    scale_out(lounge_.dustbin, lounge_.wall_picture, lounge_.drawer);
    background_->set_picture("case_2_room-4_BG.jpg");
    scale_in(dressing_room_.hat, dressing_room_.phone, dressing_room_.dress_part, dressing_room_.dress);
}

void case_2_investigation::return_to_study(bool board_grows) {
    take_away(previous_arrow_);
    background_->set_picture("case_2_room-1.png");
    study_.laptop->set_scale(kLaptopOnDesk);
    study_.laptop_button->set_scale(kButtonOnDesk);
    scale_out(dressing_room_.dress);
    torn_note_.bring_up(board_grows);
}

// At the end of every touch, so that after a take the arrow comes at the end of the next one.
void case_2_investigation::offer_arrows() {
    const auto is_due = [this](const ArrowOffer& offer) {
        return (room_items_ == offer.items_by_then || all_done(offer.first_item, offer.last_item)) &&
               !kSteps.is_done(offer.used);
    };
    const auto offer_next = [&](const ArrowOffer& offer, Way way) {
        if (!is_due(offer)) return;
        room_items_ = offer.count_after;
        next_arrow_->run(scale_to(0.5f, 1));
        next_way_ = way;
    };
    offer_next(kToStudy, Way::ToStudy);
    offer_next(kToLounge, Way::ToLounge);
    offer_next(kToDressingRoom, Way::ToDressingRoom);
    if (is_due(kBackToStudy)) {
        room_items_ = kBackToStudy.count_after;
        previous_arrow_->run(scale_to(0.5f, 1));
        previous_arrow_offered_ = true;
    }
}

}  // namespace quill
