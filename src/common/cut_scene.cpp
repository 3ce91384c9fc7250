/*
 * Builds timed speech bubbles and moves a car made of three sprites, which stay together because
 * each keeps its first distance from the body.
 */
#include "common/cut_scene.h"

namespace quill {

Action speech_bubble(float delay, float hold) {
    // The hold starts once the bubble has grown: with delay 2 and hold 3 it goes at 5.1.
    return sequence(scale_after(delay, 1, 0.1f), scale_after(hold, 0));
}

PoliceCar::PoliceCar(Node& parent, const Look& look)
    : parts_{add_sprite(parent, look.body, look.body_at), add_sprite(parent, look.tyre, look.front_tyre_at),
             add_sprite(parent, look.tyre, look.rear_tyre_at)},
      first_places_{look.body_at, look.front_tyre_at, look.rear_tyre_at} {}

void PoliceCar::place_at(float x) {
    for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i]->set_position(place_of(i, x));
}

void PoliceCar::drive(const Drive& drive) {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        parts_[i]->run(sequence(wait(drive.delay), move_to(drive.seconds, place_of(i, drive.to_x))));
        if (parts_[i] == body()) continue;
        parts_[i]->run(sequence(wait(drive.delay), rotate_by(drive.seconds, drive.tyre_degrees)));
    }
}

// Measured from the first places, not the present ones, so repeated calls do not add up.
Vec2 PoliceCar::place_of(std::size_t part, float body_x) const {
    return first_places_[part] + Vec2{body_x - first_places_[0].x, 0};
}

}  // namespace quill
