/*
 * Shows and hides the study's things according to how far the player has got with them. The screen
 * calls show and hide as close-ups and details open and close, and the other methods react to the
 * wheels, the dragged key or card, and the phone's code. Some record the new state themselves,
 * while unlock_with and reveal_with only report success and leave the recording to the caller.
 */
#include "case1/room1/places.h"

#include "common/investigation/drag.h"
#include "common/sound.h"

namespace quill::case1::room1 {
namespace {

constexpr float kLockerScale = 1.5f;
constexpr float kPhoneScale = 0.9f;

}  // namespace

void SmallLocker::show() const {
    set_scale_of(kLockerScale, body, is_open ? open_door : shut_door);
    if (is_open) {
        key.show(kLockerScale);
    } else {
        scale_in(lock.wheels());
    }
}

void SmallLocker::hide() const {
    scale_out(body, shut_door, open_door, lock.wheels(), key.sprite);
}

void SmallLocker::try_combination() {
    if (!lock.try_open()) return;
    // Set before hide and show, since show chooses the open door and the key by it.
    is_open = true;
    hide();
    show();
}

bool Safe::unlock_with(Sprite* key) const {
    constexpr float kFrameTime = 0.3f;
    constexpr float kTurningTime = 2 * kFrameTime;
    if (!try_key(key, keyhole, numbered("case_1_key_anim_main_loker_%d.png", 1, 2), kFrameTime)) return false;
    // Waits for the key's two frames, 2 x 0.3 = 0.6 s, then opens until 1.2 s. The wallet is armed
    // at once, ahead of the animation.
    door->run(sequence(wait(kTurningTime), animate(numbered("case_1_main_loker_anim_%d.png", 1, 2), kFrameTime)));
    keyhole->run(scale_after(kTurningTime, 0));
    arm(wallet.sprite);
    return true;
}

void Safe::leave_open() const {
    door->set_picture("case_1_main_loker_anim_2.png");
}

void CodeBook::show() const {
    play("open_book.mp3");
    scale_in(covers, page);
    if (is_revealed) scale_in(code);
}

void CodeBook::hide() const {
    code->stop_actions();  // or its bounce would bring it back, over the room
    scale_out(covers, page, code);
}

bool CodeBook::reveal_with(Sprite* card) const {
    if (!overlaps(card, code)) return false;
    play("sfx_complete.mp3");
    code->run(bounce(1.2f, 1, 0.5f));
    return true;
}

void PhoneScreen::show() {
    screen->set_scale(kPhoneScale);
    if (state == State::Locked) {
        set_scale_of(kPhoneScale, lock_screen);
        code_box->show_at({510, 407});
    } else {
        message->set_scale(kPhoneScale);
    }
}

void PhoneScreen::hide() {
    message->stop_actions();  // or one that is still to appear would do so over the room
    scale_out(screen, lock_screen, message);
    code_box->park();
}

void PhoneScreen::unlock() {
    state = State::Unlocked;
    scale_out(code_box->node());
    park(code_box->node(), {5000, 2000});
}

void PhoneScreen::swap_lock_for_message() const {
    // Only the pictures are swapped, after one second; the state that a later show() goes by is
    // changed in unlock().
    for (Sprite* part : lock_screen) part->run(scale_after(1, 0));
    message->run(scale_after(1, kPhoneScale));
}

void PhoneScreen::open_message() {
    state = State::Read;
    message->set_picture("case_1_read_mobile_msg.png");
    message->set_position({510, 446});
}

void Dustbin::show() {
    // Refilled even when the map is gone, but then neither rubbish nor map is shown.
    rubbish.refill();
    if (map.taken) return;
    rubbish.show();
    map.show();
}

void Dustbin::hide() const {
    rubbish.hide();
    scale_out(map.sprite);
}

}  // namespace quill::case1::room1
