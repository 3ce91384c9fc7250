/*
 * Turns a tap on a found item into a take: the item flies to the panel, its icon appears there,
 * and the step is flagged. What differs from item to item stands in the table kTakes, which
 * take_at searches; the torn note and the pocket item have methods of their own. Takes raise
 * room_items_, which offer_arrows compares with its thresholds. On a restore, stow gives the end
 * state alone.
 */
#include <algorithm>

#include "case2/investigation/case_2_investigation.h"
#include "common/investigation/flight.h"

namespace quill {

using namespace case2;

namespace {

/// Input comes back before the item has landed; by then it can no longer be taken.
constexpr float kTakingPause = 2.5f;

// What becomes of the thing in the room once its item is taken: it stays, shrinks after the same
// delay that brings the icon, or goes at the moment of the tap.
enum class RoomObject { Stays, HiddenWithIcon, HiddenAtOnce };

/// An item that flies from its close-up to the panel.
struct Take {
    Icon icon;
    Step step;
    float peak = 1.2f;
    // The scale at the end of the flight, as the note shows, which passes kNoteIconScale in the
    // same field.
    std::optional<float> arrives_at = {};
    float vanish_time = 0.01f;
    // Just under kTakingPause, so the icon starts to show at 2.49 seconds and input returns at
    // 2.5.
    float icon_delay = 2.49f;
    RoomObject room_object = RoomObject::Stays;
    // Set for items that can be within reach of a tap before the player has freed them; the
    // locker's photo waits for try_key.
    bool needs_arming = false;
};

// In the order in which a tap tests them.
// clang-format off
constexpr Take kTakes[] = {
    {.icon = Icon::Belt,        .step = Step::BeltTaken,       .vanish_time = 0.001f,
     .room_object = RoomObject::HiddenWithIcon},
    {.icon = Icon::HookahItem,  .step = Step::HookahItemTaken, .vanish_time = 0.001f, .icon_delay = 2.5f,
     .room_object = RoomObject::HiddenWithIcon},
    {.icon = Icon::Watch,       .step = Step::WatchTaken,      .arrives_at = 0.4f, .icon_delay = 2.5f,
     .room_object = RoomObject::HiddenWithIcon},
    {.icon = Icon::Muffler,     .step = Step::MufflerTaken,    .arrives_at = 0.4f,
     .room_object = RoomObject::HiddenWithIcon},
    {.icon = Icon::FirstScrap,  .step = Step::FirstScrapTaken, .arrives_at = 0.5f,
     .room_object = RoomObject::HiddenWithIcon},
    {.icon = Icon::Bracelet,    .step = Step::BraceletTaken,   .arrives_at = 0.5f,
     .room_object = RoomObject::HiddenWithIcon},
    {.icon = Icon::Goggles,     .step = Step::GogglesTaken,    .arrives_at = 0.5f,
     .room_object = RoomObject::HiddenWithIcon},
    {.icon = Icon::DrawerScrap, .step = Step::DrawerScrapTaken},
    {.icon = Icon::DrawerItem,  .step = Step::DrawerItemTaken},
    {.icon = Icon::BoxScrap,    .step = Step::BoxScrapTaken,   .room_object = RoomObject::HiddenAtOnce},
    {.icon = Icon::Key,         .step = Step::KeyTaken,        .peak = 2},
    {.icon = Icon::LockerPhoto, .step = Step::PhotoTaken,      .needs_arming = true},
    {.icon = Icon::BinScrap,    .step = Step::BinScrapTaken,   .peak = 2, .needs_arming = true},
    {.icon = Icon::BinCorner,   .step = Step::BinCornerTaken,  .peak = 2, .needs_arming = true},
    {.icon = Icon::PenDrive,    .step = Step::PenDriveTaken,   .peak = 2, .needs_arming = true},
    {.icon = Icon::HatItem,     .step = Step::HatItemTaken,    .arrives_at = 0.5f,
     .room_object = RoomObject::HiddenAtOnce},
    {.icon = Icon::Phone,       .step = Step::PhoneTaken,      .arrives_at = 0.5f,
     .room_object = RoomObject::HiddenAtOnce},
    {.icon = Icon::DressScrap,  .step = Step::DressScrapTaken, .peak = 1.5f, .room_object = RoomObject::HiddenAtOnce},
};
// clang-format on

/// The photo is not an icon's picture: it stays in the panel itself.
constexpr Vec2 kPhotoInPanel{760, 42};
// Where add_note places the note's icon, so that the icon replaces the note on the spot where it
// lands.
constexpr Vec2 kNoteIcon{317, 38};
// The restore sets the icon to the same 0.3 by a number of its own.
constexpr float kNoteIconScale = 0.3f;
constexpr Vec2 kPocketShows{445, 381};

Flight flight_of(const Take& take) {
    return {.peak = take.peak, .hover_time = 0.1f, .arrives_at = take.arrives_at, .vanish_time = take.vanish_time};
}

}  // namespace

// Takes at most one item per tap, the first in the table that is reached, not yet done and, where
// needed, armed. Even then it returns Go, so the rest of touch_began still sees the tap; only
// taking the note returns Stop.
case_2_investigation::Then case_2_investigation::take_at(Vec2 at) {
    for (const Take& take : kTakes) {
        const Offer& offer = offers_.at(take.icon);
        if (kSteps.is_done(take.step) || !reaches(offer.item, at)) continue;
        if (take.needs_arming && !is_armed(offer.item)) continue;

        pause_input(kTakingPause);
        play("click_3.mp3");
        Sprite* item = offer.item;
        if (take.icon == Icon::DrawerScrap || take.icon == Icon::DrawerItem) arm(item);
        if (take.icon == Icon::DressScrap) item->set_picture("case_2_pnl_item_9.png");

        if (take.icon == Icon::LockerPhoto) {
            // Without a vanish time the photo stays visible where it lands. It has no icon to take
            // its place.
            Flight flight = flight_of(take);
            flight.vanish_time.reset();
            item->run(fly_to(kPhotoInPanel, flight));
        } else {
            item->run(fly_to(panel_.slot(take.icon), flight_of(take)));
            panel_[take.icon]->run(scale_after(take.icon_delay, 1));
        }
        if (take.room_object == RoomObject::HiddenWithIcon) offer.room_object->run(scale_after(take.icon_delay, 0));
        if (take.room_object == RoomObject::HiddenAtOnce) scale_out(offer.room_object);
        // Flagged at the tap, not on landing, so a second tap finds the step done and a restore
        // during the flight shows the item in the panel.
        kSteps.mark_done(take.step);

        if (take.icon == Icon::DrawerScrap) study_.scrap_in_drawer->set_picture("case_2_drawer_1_in_pop.png");
        if (take.icon == Icon::DrawerItem) study_.item_in_drawer->set_picture("case_2_drawer_2_in_pop.png");
        if (take.icon == Icon::LockerPhoto) {
            spend(item);
            lounge_.wall_picture->set_picture("case_2_hide-pic-1.png");
        }
        // Coming into the study sets the count to 10, and the four takes there bring it to 14, at
        // which offer_arrows shows the way to the lounge.
        ++room_items_;
        return Then::Go;
    }
    if (reaches(torn_note_.note(), at)) {
        play("click_3.mp3");
        if (kSteps.is_done(Step::NoteTaken)) return Then::Go;
        take_note();
        return Then::Stop;
    }
    return Then::Go;
}

// The board stays up, now as a close-up: the close button comes, and it is the note icon's.
void case_2_investigation::take_note() {
    pause_input(kTakingPause);
    torn_note_.note()->run(fly_to(kNoteIcon, {.hover_time = 0.1f, .arrives_at = kNoteIconScale, .vanish_time = 0.01f}));
    torn_note_.note_icon()->run(scale_after(2.49f, kNoteIconScale));
    kSteps.mark_done(Step::NoteTaken);
    close_button_->run(scale_after(2.49f, 1, 0.1f));
    // Marked by hand, because the board came up through bring_up and not through a tap that asked
    // for a close-up.
    close_ups_.mark(CloseUp::Board);
    // Until now examine_at left the laptop on the desk out of its list; from here on a tap opens
    // its close-up.
    arm(study_.laptop);
}

// Answers true only for a take, which ends touch_began before move_dress_at can act on the same
// tap. The item has to be armed, which happens when the dress is pushed aside.
bool case_2_investigation::take_pocket_item_at(Vec2 at) {
    Sprite* pocket_item = dressing_room_.dress_pieces[2];
    if (!reaches_armed(pocket_item, at) || kSteps.is_done(Step::PocketItemTaken)) return false;
    play("click_3.mp3");
    pause_input(kTakingPause);
    pocket_item->run(
        fly_to(panel_.slot(Icon::PocketItem), {.hover_time = 0.1f, .arrives_at = 0.3f, .vanish_time = 0.01f}));
    panel_[Icon::PocketItem]->run(scale_after(2.49f, 1));
    kSteps.mark_done(Step::PocketItemTaken);
    ++room_items_;
    return true;
}

/// Pushes the dress aside, so that its pocket shows.
bool case_2_investigation::move_dress_at(Vec2 at) {
    auto& pieces = dressing_room_.dress_pieces;
    // The pieces 0, 1 and 3 answer to a tap. Piece 4 only moves along with them, and piece 2 is
    // the pocket item.
    if (!reaches(pieces[0], at) && !reaches(pieces[1], at) && !reaches(pieces[3], at)) return false;
    play("click_3.mp3");
    // The positions are absolute, so pushing the dress again changes nothing.
    pieces[1]->set_position({414, 372});
    // Once taken, the item must not be armed or moved back from the panel's slot.
    if (!kSteps.is_done(Step::PocketItemTaken)) {
        arm(pieces[2]);
        pieces[2]->set_position(kPocketShows);
    }
    pieces[3]->set_position({571, 440});
    pieces[4]->set_position({578, 410});
    return true;
}

/// The end state of a take, for the restore.
void case_2_investigation::stow(Sprite* item, Icon icon) {
    // Neither flags the step nor counts the item: the flag is what led here, and offer_arrows can
    // tell from the flags alone that a room is finished.
    scale_out(item);
    scale_in(panel_[icon]);
}

}  // namespace quill
