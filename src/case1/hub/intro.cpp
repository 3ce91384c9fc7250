// The flight, Sarah's call, the landing and the drive to the victim's house.

#include "case1/hub/case_1.h"

namespace quill {
namespace {

// One pass shows two frames of 0.25 s and so takes half a second, which is why the count is twice
// the seconds: rotors(6) makes 12 passes and lasts 6 s.
Action rotors(unsigned seconds) {
    return repeat(2 * seconds, animate(numbered("msi_plane_%d.png", 1, 2), 0.25f));
}

}  // namespace

void case_1::start_intro() {
    background_ = add_sprite(*this, "case_1_bg.jpg", kCentre);
    intro_.title = add_sprite(*this, "case_1_title.png", {730, 484});
    right_arrow_ = add_right_arrow();
    add_police(kCarOffLeft);
    // Both stand at the kerb from the start but stay unseen until delay and delay_2 run again
    // after the landing.
    make_invisible(agent_, officer_);
    enter_arrow_ = add_hidden(*this, "enter_arrow.png", kVictimsDoor);
    enter_arrow_->run(pulse());
    message_ = add_hidden(*this, "agent_talk.png", {499, 332});
    once(2, &case_1::plane_view);
}

void case_1::plane_view(float) {
    background_->set_picture("msi_plane_BG.png");
    make_invisible(intro_.title);
    auto& [high_cloud, low_cloud] = intro_.clouds;
    high_cloud = add_sprite(*this, "msi_plane_cloud-1.png", {312, 584});
    low_cloud = add_sprite(*this, "msi_plane_cloud-1.png", {512, 184});
    low_cloud->set_scale(1.5f);
    intro_.shadow = add_sprite(*this, "msi_plane_shadow.png", {697, 443});
    intro_.shadow->set_opacity(200);
    intro_.plane = add_sprite(*this, "msi_plane_1.png", {726, 509});

    play("HeliCopter1.mp3");
    intro_.plane->run(rotors(10));
    intro_.plane->run(move_to(8, {-300, 350}));
    intro_.shadow->run(move_to(8, {-271, 294}));
    high_cloud->run(move_by(8, {800, 100}));
    low_cloud->run(move_by(10, {800, -100}));
    // One second after the plane's 8 s flight. The lower cloud would drift for 10 s, so
    // retun_into_plane hides it on its way.
    once(9, &case_1::retun_into_plane);
}

void case_1::retun_into_plane(float) {
    background_->set_picture("case_1_bg.jpg");
    make_invisible(intro_.clouds);
    audio().stop_effects();
    play("phone_ringing.mp3");
    intro_.phone = add_sprite(*this, "case_1_cellphone.png", {826, 343});
    intro_.ringing = add_hidden(*this, "cellphone_sound.png", {772, 328});
    intro_.caller_bubble = add_hidden(*this, "cellphone_message.png", {674, 500});
    intro_.officer_bubble = add_hidden(*this, "plane_officer_message.png", {576, 586});
    intro_.ringing->run(blink(3, 5));
    once(2, &case_1::delay);
    // Counted from now, not from delay: the caller's bubble, shown at 2 s for 5 s, is gone at 7 s,
    // one second before the officer speaks.
    once(8, &case_1::delay_2);
}

/// Who comes first: the caller in the air, the officer at the house.
void case_1::delay(float) {
    if (intro_.landed) return make_visible(officer_);
    make_visible(intro_.ringing, intro_.caller_bubble);
    intro_.ringing->run(sequence(wait(4), hide()));
    intro_.caller_bubble->run(sequence(wait(5), hide()));
    play("i am Sarah.mp3");
}

/// Who comes second: the officer in the air, the agent at the house.
void case_1::delay_2(float) {
    if (intro_.landed) return make_visible(agent_);
    play("it's an emergency call_2.mp3");
    make_visible(intro_.officer_bubble);
    once(5.5f, &case_1::plane_land);
}

void case_1::plane_land(float) {
    // Set before move_crime_house queues delay and delay_2 a second time, or they would replay the
    // phone call instead of bringing out the officer and the agent.
    intro_.landed = true;
    make_invisible(intro_.phone, intro_.officer_bubble);
    background_->set_picture("plane_land_bg.jpg");
    intro_.shadow->set_picture("plane_shadow_2.png");
    // The first flight ended at x = -300, so plane and shadow are put back on the right. The
    // shadow keeps 112 to the left of the plane, from 998 - 886 at the start to 371 - 259 at the
    // end.
    intro_.plane->set_position({998, 539});
    intro_.shadow->set_position({886, 440});

    play("plane.mp3");
    intro_.plane->run(rotors(6));
    intro_.plane->run(move_to(6, {371, 299}));
    intro_.shadow->run(move_to(6, {259, 200}));
    once(7, &case_1::move_crime_house);
}

void case_1::move_crime_house(float) {
    background_->set_picture("crime_house_bg.jpg");
    make_invisible(intro_.shadow, intro_.plane);
    play("Police_Siti.mp3");
    car_.drive({.seconds = 3, .to_x = kCarAtKerb, .tyre_degrees = 350});
    // The longer wait is written first, but the officer still comes out at 4 s and the agent at 5
    // s, after the car has stopped at 3 s.
    once(5, &case_1::delay_2);
    once(4, &case_1::delay);
    once(7, &case_1::agent_talk_message);
}

void case_1::agent_talk_message(float) {
    play("victim's_house_3.mp3");
    make_visible(message_, enter_arrow_);
    once(3, &Screen::TouchOn);
}

}  // namespace quill
