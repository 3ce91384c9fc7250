/*
 * Reuses one sprite for every place by changing its picture, position and angle, and makes it
 * pulse.
 */
#include "case3/go_arrow.h"

namespace quill::case3 {

GoArrow::GoArrow(Node& parent, const Pose& pose) : sprite_(add_scaled_out(parent, pose.picture, pose.at)) {
    set_pose(pose);
}

void GoArrow::set_pose(const Pose& pose) {
    sprite_->set_picture(pose.picture);
    sprite_->set_position(pose.at);
    sprite_->set_rotation(pose.rotation);
}

void GoArrow::beckon(float smallest) {
    sprite_->run(pulse(smallest));
}

void GoArrow::beckon_after(float seconds) {
    beckon();
    sprite_->set_visible(false);
    sprite_->run(sequence(wait(seconds), show()));
}

void GoArrow::put_away() {
    // The pulse works on the scale as well, so left running it would bring the arrow back.
    sprite_->stop_actions();
    scale_out(sprite_);
}

}  // namespace quill::case3
