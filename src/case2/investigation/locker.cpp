/*
 * Opens the locker once, from the key's touch to the photo that can be taken. The constructor
 * leaves the photo spent, and take_at passes over it until try_key arms it. For a restore,
 * restore_opened sets the end state without the animation.
 */
#include "case2/investigation/locker.h"

#include "common/investigation/drag.h"

namespace quill::case2 {
namespace {

constexpr std::string_view kOpenDoor = "case_2_locker(4).png";

}  // namespace

Locker::Locker(Node& parent)
    : backdrop_(add_scaled_out(parent, "case_2_locker(2).png", kCentre)),
      inner_picture_(add_scaled_out(parent, "case_2_locker-pic-1.png", {515, 400})),
      photo_(add_scaled_out(parent, "case_2_locker-pic-2.png", {522, 369})),
      door_(add_scaled_out(parent, "case_2_locker(3).png", {524, 411})),
      keyhole_(add_scaled_out(parent, "case_2_locker(5).png", {512, 402})) {
    spend(photo_);
    keyhole_->set_opacity(0);
    make_frames(backdrop_);
}

bool Locker::try_key(Sprite* key) {
    if (opened_ || !quill::try_key(key, keyhole_, {"case_2_locker(6).png", "case_2_locker(1).png"}, 0.5f)) {
        return false;
    }
    opened_ = true;
    // Hidden once it has turned, or the close-up would bring it back, afloat in the open safe.
    keyhole_->run(sequence(move_to(0.5f, {520, 398}), move_to(0.5f, {543, 396}), scale_to(0.01f, 0), hide()));
    arm(photo_);
    // The keyhole's moves and shrinking take 0.5 + 0.5 + 0.01 seconds, so it is hidden before the
    // door starts to change at 2.
    door_->run(sequence(wait(2), animate({std::string(kOpenDoor)}, 0.5f)));
    return true;
}

void Locker::restore_opened() {
    opened_ = true;
    door_->set_picture(kOpenDoor);
}

}  // namespace quill::case2
