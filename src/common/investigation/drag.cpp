/*
 * Moves a dragged item with the finger and settles what happens when a dragged key meets its lock.
 */
#include "common/investigation/drag.h"

#include <algorithm>

#include "common/sound.h"

namespace quill {

void follow_finger(Node* item, Vec2 finger, std::optional<int> z) {
    item->set_position({std::clamp(finger.x, 0.0f, kDesignSize.width), std::clamp(finger.y, 0.0f, kDesignSize.height)});
    if (z) item->set_z(*z);
}

bool try_key(Sprite* key, Sprite* lock, const std::vector<std::string>& turning, float seconds_per_frame) {
    // A miss returns before anything changes, so the same key can be tried again.
    if (!overlaps(key, lock)) return false;
    play("key_lock.mp3");
    scale_out(key);
    scale_in(lock);
    arm(lock);
    lock->run(animate(turning, seconds_per_frame));
    return true;
}

}  // namespace quill
