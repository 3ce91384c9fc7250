/*
 * Sends each tap through a fixed chain of handlers: close-ups first, then takes, the dress, things
 * to drag, and at last the buttons and arrows. Some handlers end the chain when they have acted,
 * others let the tap go on. Dragging only starts here, by noting in held_ and held_icon_ what was
 * picked up. Following an arrow flags the step, changes the room and then closes what is still
 * open.
 */
#include <algorithm>

#include "case2/investigation/case_2_investigation.h"
#include "common/investigation/help_button.h"
#include "shell/bridge/admob_helper.h"

namespace quill {

using namespace case2;

namespace {

/// How long the close button keeps input off.
constexpr float kClosingPause = 0.5f;
// Shorter than kClosingPause, so close_pop is called at 0.1 seconds while input stays off until
// 0.5.
constexpr float kClosingTime = 0.1f;

}  // namespace

// A tap can act in several of these when their pictures overlap; the order decides. What a close-up's frame hides
// of the room is out of reach of taps.
void case_2_investigation::touch_began(Vec2 at) {
    // Gives no answer back, so a tap that asks for a close-up here can still take an item below.
    examine_at(at);
    if (take_at(at) == Then::Stop) return;
    if (take_pocket_item_at(at)) return;
    if (move_dress_at(at)) return;
    pick_up_at(at);
    // The close button comes before the next arrow: where both are reached, the player stays in
    // the room.
    if (reaches(close_button_, at)) {
        close_close_up();
    } else if (reaches(next_arrow_, at)) {
        follow_next_arrow();
    }
    if (reaches(previous_arrow_, at)) follow_previous_arrow();
    if (reaches(laptop_.submit_button(), at)) submit_code();
    if (lounge_.rubbish.sweep_at(at)) return;
    if (reaches(large_image_close_, at)) close_large_image();
    if (reaches_armed(laptop_.first_suspect, at)) {
        look_at_first_suspect();
    } else if (reaches_armed(laptop_.second_suspect, at)) {
        choose_second_suspect();
    }
    if (reaches(help_button_, at)) open_help_here();
}

/// The things that open a close-up, and the two panel icons that do something else.
void case_2_investigation::examine_at(Vec2 at) {
    // The two lists are split because the key's icon is tested between them: it yields to
    // everything up to the dustbin, but goes before the dress and what follows.
    const std::pair<const Node*, CloseUp> up_to_the_dustbin[] = {
        {bedroom_.belt, CloseUp::Belt},
        {bedroom_.hookah, CloseUp::Hookah},
        {bedroom_.watch, CloseUp::Watch},
        {bedroom_.muffler, CloseUp::Muffler},
        {study_.bracelet, CloseUp::Bracelet},
        {study_.goggles, CloseUp::Goggles},
        {bedroom_.scrap, CloseUp::FirstScrap},
        {is_armed(study_.laptop) ? study_.laptop : nullptr, CloseUp::Laptop},
        {study_.first_drawer, CloseUp::FirstDrawer},
        {study_.second_drawer, CloseUp::SecondDrawer},
        {lounge_.box, CloseUp::Box},
        {lounge_.wall_picture, CloseUp::Locker},
        {lounge_.drawer, CloseUp::LoungeDrawer},
        {lounge_.drawer_front, CloseUp::DrawerInside},
        {lounge_.dustbin, CloseUp::Dustbin},
    };
    const std::pair<const Node*, CloseUp> from_the_dress_on[] = {
        {dressing_room_.dress, CloseUp::Dress},   {dressing_room_.phone, CloseUp::Phone},
        {dressing_room_.hat, CloseUp::Hat},       {dressing_room_.dress_part, CloseUp::DressPart},
        {torn_note_.note_icon(), CloseUp::Board},
    };
    // Null entries are passed over, which is also how the laptop is kept out until it is armed.
    const auto hit = [at](const auto& entry) { return entry.first != nullptr && reaches(entry.first, at); };

    // The first hit wins, so where the wall picture and the lounge drawer overlap, the locker is
    // asked for.
    if (const auto* found = std::ranges::find_if(up_to_the_dustbin, hit); found != std::end(up_to_the_dustbin)) {
        ask_for(found->second);
    } else if (reaches(panel_[Icon::Key], at)) {
        // Picked up without a word: it moves only over the locker.
        held_ = Held::Key;
        held_icon_ = Icon::Key;
    } else if (const auto* later = std::ranges::find_if(from_the_dress_on, hit); later != std::end(from_the_dress_on)) {
        ask_for(later->second);
    } else if (reaches(laptop_.folder, at)) {
        open_folder();
    }
}

/// What the panel offers to drag, then the laptop's power button. Nothing moves until its time has come.
void case_2_investigation::pick_up_at(Vec2 at) {
    // Relies on the order of Icon: BinScrap is 5 and DrawerScrap 10, so adding 0 to 5 gives
    // exactly the six scraps. An icon put in between would be dragged as a scrap.
    for (std::size_t i = 0; i < TornNote::kScraps; ++i) {
        if (reaches(panel_[nth(Icon::BinScrap, i)], at)) return pick_up(Held::Scrap, nth(Icon::BinScrap, i));
    }
    // Once plugged in, the pen drive is no longer offered for dragging as such.
    if (!kSteps.is_done(Step::PenDrivePlugged) && reaches(panel_[Icon::PenDrive], at)) {
        return pick_up(Held::PenDrive, Icon::PenDrive);
    }
    for (const EvidenceMatch::Pair& pair : EvidenceMatch::kMatches) {
        if (reaches(panel_[pair.icon], at)) return pick_up(Held::Evidence, pair.icon);
    }
    // Reached only if no icon above was hit, since each of those returns.
    if (reaches_armed(laptop_.power_button(), at)) switch_on_laptop();
}

void case_2_investigation::pick_up(Held held, Icon icon) {
    play("select.mp3");
    held_ = held;
    held_icon_ = icon;
}

void case_2_investigation::close_close_up() {
    play("Common_close.mp3");
    pause_input(kClosingPause);
    once(kClosingTime, &case_2_investigation::close_pop);
}

void case_2_investigation::follow_next_arrow() {
    play("touchWrong.mp3");
    // Before an arrow has been offered there is nowhere to go, and the return also skips the
    // close_pop at the end.
    switch (next_way_) {
        case Way::Nowhere:
            return;
        case Way::ToStudy:
            // The flag also stops offer_arrows, which would otherwise find the bedroom's items all
            // taken and offer this arrow again after each touch.
            kSteps.mark_done(Step::InStudy);
            enter_study();
            break;
        case Way::ToLounge:
            AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN();
            kSteps.mark_done(Step::InLounge);
            enter_lounge();
            break;
        case Way::ToDressingRoom:
            kSteps.mark_done(Step::InDressingRoom);
            enter_dressing_room();
            break;
    }
    // Shared by all three ways, so that a close-up left open does not follow the player into the
    // next room.
    once(kClosingTime, &case_2_investigation::close_pop);
}

void case_2_investigation::follow_previous_arrow() {
    play("touchWrong.mp3");
    // The arrow leads back only after offer_arrows has shown it, with the dressing room's items
    // taken.
    if (!previous_arrow_offered_) return;
    kSteps.mark_done(Step::BackInStudy);
    // In play the board grows into view; the restore passes false if the note has already been
    // taken.
    return_to_study(true);
    once(0.001f, &case_2_investigation::close_pop);
}

void case_2_investigation::open_help_here() {
    // Comes a full second later, unlike the 0.1 seconds of the close button, and input is not
    // paused here.
    once(1, &case_2_investigation::close_pop);
    open_help();
}

}  // namespace quill
