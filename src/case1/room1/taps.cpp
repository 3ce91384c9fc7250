/*
 * Turns touches in the study into close-ups, takes, drags and lock turns. The same point is
 * offered to the room, the close-up items, the popup buttons and the panel icons in that order,
 * and a hit in one of these groups does not by itself stop the later ones. Taking an item goes
 * through one shared routine that flies the sprite off, swaps the panel icons and records the
 * step. Work that must wait a moment is scheduled with once, so it runs after the touch has been
 * handled.
 */
#include "case1/room1/case_1_investigation.h"
#include "common/investigation/help_button.h"

namespace quill {

using namespace case1::room1;

namespace {

constexpr float kClosingDelay = 0.1f;

}  // namespace

void case_1_investigation::touch_began(Vec2 at) {
    tap_room(at);
    tap_close_up_items(at);
    tap_popup(at);
    // Tested before the sweep, so the tap that clears the last of the rubbish cannot take the map
    // as well.
    if (dustbin_.rubbish.is_clear() && dustbin_.map.is_offered_at(at)) take_map();
    // A sweep uses up the touch: icons, lock, key, map pieces and help are not tested after it.
    if (dustbin_.rubbish.sweep_at(at)) return;
    tap_icons(at);
    if (small_locker_.lock.turn_at(at)) play("select.mp3");
    if (small_locker_.key.is_offered_at(at)) take(small_locker_.key, kKey);
    if (torn_map_->pick_up_at(at)) {
        start_drag(Drag::MapPiece);
        once(kClosingDelay, &case_1_investigation::close_popup);
    }
    if (reaches(help_button_, at)) open_help();
}

// The first area hit wins, so the order decides between areas that overlap. The locker and the
// book both lead to the shelf.
void case_1_investigation::tap_room(Vec2 at) {
    if (reaches(phone_.in_room, at)) return ask_for(CloseUp::Phone);
    if (reaches(cigarette_.in_room, at)) return ask_for(CloseUp::Cigarette);
    if (reaches_armed(dustbin_.in_room, at)) return open_dustbin();
    if (reaches(locker_.in_room, at)) return ask_for(CloseUp::Shelf);
    if (reaches_armed(safe_.in_room, at)) return ask_for(CloseUp::Safe);
    if (reaches(book_.in_room, at)) return ask_for(CloseUp::Shelf);
    if (reaches(number_area_, at)) return ask_for(CloseUp::Number);
}

void case_1_investigation::tap_close_up_items(Vec2 at) {
    if (phone_.is_offered_at(at)) take_phone();
    if (book_.is_offered_at(at)) take(book_, kBook);
    if (locker_.is_offered_at(at)) take(locker_, kLocker);
    if (cigarette_.is_offered_at(at)) take(cigarette_, kCigarette);
    if (safe_.wallet.is_offered_at(at)) take(safe_.wallet, kWallet);
}

void case_1_investigation::tap_popup(Vec2 at) {
    if (card_.is_offered_at(at)) {
        take_card();
    } else if (reaches(close_button_, at)) {
        play("Common_close.mp3");
        once(kClosingDelay, &case_1_investigation::close_popup);
    } else if (reaches(detail_close_button_, at)) {
        play("Common_close.mp3");
        once(kClosingDelay, &case_1_investigation::close_panel);
    } else if (reaches(phone_screen_.message, at)) {
        read_message();
    }
}

void case_1_investigation::tap_icons(Vec2 at) {
    if (reaches_armed(panel_[Icon::Phone], at)) return ask_for(Detail::Phone);
    if (reaches(panel_[Icon::Book], at)) return ask_for(Detail::Book);
    if (reaches(panel_[Icon::Locker], at)) return ask_for(Detail::Locker);
    if (reaches(panel_[Icon::Wallet], at)) return ask_for(Detail::Wallet);
    // The key can be dragged while the safe's close-up is marked, and the card while the book's
    // panel is. At other times a tap on either icon falls through.
    if (reaches(panel_[Icon::Key], at) && close_ups_.is_marked(CloseUp::Safe)) return start_drag(Drag::Key);
    if (reaches(panel_[Icon::Card], at) && details_.is_marked(Detail::Book)) return start_drag(Drag::Card);
}

void case_1_investigation::take(Item& item, const Take& how) {
    pause_input(how.input_after);
    play(how.sound);
    if (item.in_room) {
        make_invisible(item.in_room);
        scale_out(item.sprite);
    }
    item.send_off(fly_to(how.lands_at, how.flight));
    panel_[how.icon]->run(scale_after(how.icon_after, 1));
    // Both icon changes wait for the same time, so the replaced icon goes as the new one comes.
    if (how.replaces) panel_[*how.replaces]->run(scale_after(how.icon_after, 0));
    kSteps.mark_done(how.step);
}

void case_1_investigation::take_phone() {
    // Picture and place change before the shared take, so the flight starts from the sprite as it
    // then stands.
    phone_.sprite->set_picture("lvl_5-46.png");
    phone_.sprite->set_position(phone_.sprite->position() - Vec2{0, 30});
    take(phone_, kPhone);
}

void case_1_investigation::take_card() {
    card_.sprite->run(move_by(1, {0, 20}));
    take(card_, kCard);
}

void case_1_investigation::take_map() {
    play("select.mp3");
    dustbin_.map.send_off(sequence(scale_after(1.5f, 1), glide_to(1.5f, {506, 52}, 0.3f)));
    // A wait of 1.5 s and a glide of 1.5 s make 3 s, so the pieces are offered as the map lands.
    once(3, &case_1_investigation::delay);
}

void case_1_investigation::delay(float) {
    torn_map_->offer_pieces();
}

void case_1_investigation::accept_code() {
    play("sfx_complete.mp3");
    debug_log("currect password!");
    kSteps.mark_done(Step::PhoneUnlocked);
    show_phone_unlocked();
    phone_screen_.swap_lock_for_message();
}

void case_1_investigation::read_message() {
    play("select.mp3");
    phone_screen_.open_message();
    kSteps.mark_done(Step::MessageRead);
    // Comes after the step is recorded, so that the check can count the message as read.
    offer_dustbin_if_due();
}

}  // namespace quill
