/*
 * Stages the police in front of the mall. arrive plays the drive with its siren and stand_by shows
 * only the result, both ending at the same kDrive.to_x.
 */
#include "case3/patrol.h"

#include "common/sound.h"

namespace quill::case3 {
namespace {

constexpr PoliceCar::Look kCar{
    .body = "case_3_police-car.png",
    .tyre = "case_3_tyre-1.png",
    .body_at = {-307, 42},
    .front_tyre_at = {-242, 26},
    .rear_tyre_at = {-374, 29},
};
// The body starts at -307, so it travels 500 to the right, and the tyres with it.
constexpr PoliceCar::Drive kDrive{.seconds = 4, .to_x = 193, .tyre_degrees = 700};

}  // namespace

Patrol::Patrol(Node& parent) : car_(parent, kCar), policeman_(add_sprite(parent, "case_3_police.png", {450, 45})) {
    leave();
}

void Patrol::arrive(float policeman_delay) {
    scale_in(car_.parts());
    play_looping("Police_Siti.mp3");
    car_.drive(kDrive);
    policeman_->run(scale_after(policeman_delay, 1, 0.5f));
}

void Patrol::stand_by() {
    car_.place_at(kDrive.to_x);  // after a visit to the help screen it has never driven there
    scale_in(car_.parts(), policeman_);
}

void Patrol::leave() const {
    scale_out(car_.parts(), policeman_);
}

}  // namespace quill::case3
