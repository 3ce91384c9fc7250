/*
 * Carries a key from the panel to its lock. pick_up() notes the key, touch_moved() lets its icon
 * follow the finger, and touch_ended() either drops it into a lock or sends it back to its slot.
 * held_key_ is empty while no key is carried.
 */
#include <utility>

#include "case3/investigation/case_3_investigation.h"
#include "common/investigation/drag.h"

namespace quill {

void case_3_investigation::pick_up(Icon key) {
    play("click_3.mp3");
    held_key_ = key;
}

void case_3_investigation::touch_moved(Vec2 at) {
    // The car key is carried from the murder scene on, but leaves its slot only where the car is.
    if (held_key_ == Icon::HouseKey || (held_key_ == Icon::CarKey && arrow_.stage() == Stage::InParking)) {
        follow_finger(panel_[*held_key_], at);
    }
}

void case_3_investigation::touch_ended(Vec2) {
    offer_card();
    if (drop_into_lock(Icon::HouseKey, house_.door_zone, {327, 573}, Step::HouseUnlocked)) {
        once(1, &case_3_investigation::victim_house_in);
    }
    if (drop_into_lock(Icon::CarKey, parking_.front_door_zone, {220, 286}, Step::CarUnlocked)) {
        scale_in(parking_.back_door_zone);
        // The key shrinks away in half a second, and the door appears at one second, practically
        // in a single frame.
        parking_.front_door->run(scale_after(1, 1, 0.0001f));
    }
    // A key that fitted has already cleared held_key_, so this returns only one that missed.
    put_key_back();
}

void case_3_investigation::touch_cancelled() {
    put_key_back();
}

bool case_3_investigation::drop_into_lock(Icon key, Sprite* zone, Vec2 keyhole, Step step) {
    if (!overlaps(panel_[key], zone)) return false;
    play("pant select.mp3");
    case3::kSteps.mark_done(step);
    held_key_.reset();
    panel_[key]->set_position(keyhole);
    park(zone);
    panel_[key]->run(scale_to(0.5f, 0));
    return true;
}

void case_3_investigation::put_key_back() {
    if (const auto key = std::exchange(held_key_, std::nullopt)) panel_.put_back(*key);
}

}  // namespace quill
