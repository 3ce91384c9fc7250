// What happens in the street after each room.

#include "case1/hub/case_1.h"

namespace quill {
namespace {

/// How long getting into or out of the car takes.
constexpr float kStepTime = 0.2f;

}  // namespace

// Adds the car between the two figures, so that the officer is drawn over it and the agent behind
// it. The car's parts are laid out for the kerb, with the body at x = 222 and the tyres at 352 and
// 87, before place_at moves the car to car_x.
void case_1::add_police(float car_x) {
    agent_ = add_sprite(*this, "agent.png", {310, 106});
    car_ = PoliceCar(*this, {.body = "police_car.png",
                             .tyre = "car_tire.png",
                             .body_at = {kCarAtKerb, 79},
                             .front_tyre_at = {352, 49},
                             .rear_tyre_at = {87, 45}});
    car_.place_at(car_x);
    officer_ = add_sprite(*this, "police.png", {260, 90});
}

Sprite* case_1::add_right_arrow() {
    return add_scaled_out(*this, "r-arrow.png", {972, 264});
}

void case_1::add_late_arrow(std::string_view picture, Vec2 at, float delay) {
    enter_arrow_ = add_hidden(*this, picture, at);
    // The pulse already runs while the arrow is hidden; show() reveals it after the delay, at the
    // same moment as touch is turned on.
    enter_arrow_->run(pulse(0.8f, 1, 0.2f));
    enter_arrow_->run(sequence(wait(delay), show()));
    once(delay, &Screen::TouchOn);
}

void case_1::leave_victims_house() {
    background_ = add_sprite(*this, "crime_house_bg.jpg", kCentre);
    add_police(kCarAtKerb);
    enter_arrow_ = add_scaled_out(*this, "enter_arrow.png", kVictimsDoor);
    right_arrow_ = add_right_arrow();
    scale_in(right_arrow_);
    right_arrow_->run(pulse());
    once(2, &Screen::TouchOn);
}

void case_1::reach_torvanes_house() {
    background_ = add_sprite(*this, "case_1_elian_house.jpg", kCentre);
    right_arrow_ = add_right_arrow();
    add_police(kCarOffLeft);
    scale_out(officer_, agent_);

    play("Police_Siti.mp3");
    car_.drive({.seconds = 3, .to_x = kCarAtKerb, .tyre_degrees = 360});
    // The car stops at 3 s; the officer then grows from 4 to 4.2 s and the agent from 4.5 to 4.7
    // s, all before the arrow at 5 s.
    officer_->run(scale_after(4, 1, kStepTime));
    agent_->run(scale_after(4.5f, 1, kStepTime));
    add_late_arrow("up-arrow.png", {512, 225}, 5);
}

void case_1::leave_torvanes_house() {
    background_ = add_sprite(*this, "case_1_elian_house.png", kCentre);
    right_arrow_ = add_right_arrow();
    add_police(kCarAtKerb);
    add_late_arrow("r-arrow.png", {907, 456}, 4);
    message_ = add_sprite(*this, "case_1_step_4_msg.png", {508, 402});
    once(1.5f, &case_1::talk);
}

void case_1::talk(float) {
    play("we cornered criminal.mp3");
}

void case_1::drive_off() {
    // Stopped first, so that no action still running changes the arrow after scale_out.
    enter_arrow_->stop_actions();
    scale_out(enter_arrow_, message_);
    play("Police_Siti.mp3");
    agent_->run(scale_after(0.5f, 0, kStepTime));
    officer_->run(scale_after(1, 0, kStepTime));
    car_.drive({.delay = 1.5f, .seconds = 3, .to_x = kCarOffRight, .tyre_degrees = 360});
    // The agent is gone at 0.7 s and the officer at 1.2 s; the car starts at 1.5 s and has driven
    // off at 4.5 s, half a second before the picture changes.
    once(5, &case_1::step_4);
}

void case_1::step_4(float) {
    background_->set_picture("case_1_last_bg.jpg");
    car_.place_at(kCarOffLeft);
    play("Police_Siti.mp3");
    car_.drive({.delay = 1, .seconds = 2, .to_x = kCarAtKerb, .tyre_degrees = 360});
    officer_->run(scale_after(3.5f, 1, kStepTime));
    agent_->run(scale_after(4, 1, kStepTime));
    message_->set_picture("case_1_last_step.png");
    // drive_off shrank this message, so it grows back with its new picture from 5 to 5.2 s, just
    // as last_delay runs.
    message_->run(scale_after(5, 1, 0.2f));
    once(5.2f, &case_1::last_delay);
}

void case_1::last_delay(float) {
    // At this stage, the screen of room 2 plays the arrest.
    go_to(Route::Case1Room2, slide_in(kFromBottom, 3.5f));
}

}  // namespace quill
