// The call from the station, and the drive to the hotel.

#include "case2/intro/case_2.h"

namespace quill {
namespace {

// Each stays up for as long as its clip is spoken.
constexpr SpeechBubble kPhoneCall[] = {
    {.picture = "case_2_intro-message_1.png", .at = {546, 526}, .delay = 8, .hold = 2},
    {.picture = "case_2_intro-message_2.png", .at = {668, 86}, .delay = 10.2f, .hold = 3},
    {.picture = "case_2_intro-message_3.png", .at = {601, 494}, .delay = 13, .hold = 2},
    {.picture = "case_2_intro-message_4.png", .at = {657, 555}, .delay = 15, .hold = 11},
    {.picture = "case_2_intro-message_5.png", .at = {664, 93}, .delay = 26.5f, .hold = 3},
};

// Off the screen to the left, until the drive.
constexpr PoliceCar::Look kPoliceCar{
    .body = "case_2_police-car-1.png",
    .tyre = "case_2_police-car-tire_1.png",
    .body_at = {-114, 136},
    .front_tyre_at = {-128, 33},
    .rear_tyre_at = {-344, 33},
};
constexpr PoliceCar::Drive kToTheHotel{.seconds = 4, .to_x = 386, .tyre_degrees = 700};

constexpr float kOfficerSteppingOut = 7;
/// After the drive has begun: the car has stood still for a while and the officer is out.
constexpr float kReadyToGoIn = 8;

/// The waves that come out of the mobile, five times over.
std::vector<std::string> ringing_frames() {
    const std::vector<std::string> waves = numbered("case_2_intro_mobile_signal_%d.png", 1, 4);
    std::vector<std::string> frames;
    for (int ring = 0; ring < 5; ++ring) frames.insert(frames.end(), waves.begin(), waves.end());
    return frames;
}

}  // namespace

void case_2::add_cast() {
    for (std::size_t i = 0; i < bubbles_.size(); ++i) bubbles_[i] = kPhoneCall[i].add_to(*this);
    car_ = PoliceCar(*this, kPoliceCar);
    officer_ = add_scaled_out(*this, "case_2_police-officer.png", {650, 115});
    hotel_name_ = add_scaled_out(*this, "case_2_hotel-name.png", {304, 666});
}

void case_2::start_phone_call() {
    hold_input_past_transition();

    // The police network shows where the killers were last seen, until the drive.
    computer_signal_->run(
        forever(sequence(scale_to(0.01f, 1), animate(numbered("case_2_computer-signal_%d.png", 1, 5), 0.3f))));
    mobile_signal_->run(
        sequence(wait(2), scale_to(0.01f, 1), animate(ringing_frames(), 0.3f), wait(0.2f), scale_to(0.01f, 0)));
    for (std::size_t i = 0; i < bubbles_.size(); ++i) bubbles_[i]->run(kPhoneCall[i].speak());

    once(2, &case_2::phone_delay);
    once(8.2f, &case_2::talk_1);
    once(10.5f, &case_2::talk_2);
    once(13.3f, &case_2::talk_3);
    once(15.2f, &case_2::talk_4);
    once(27, &case_2::talk_5);
    once(31, &case_2::goto_hotel);
}

void case_2::phone_delay(float) {
    play("phone_ringing.mp3");
}

void case_2::talk_1(float) {
    play("Hello, detective Poul_2.mp3");
}

void case_2::talk_2(float) {
    play("yes  officer what can i help you?.mp3");
}

void case_2::talk_3(float) {
    play("i have one case for you,,1.mp3");
}

void case_2::talk_4(float) {
    play("A gang of serial killer are killed innocent people._1.mp3");
}

void case_2::talk_5(float) {
    play("ok let's go.mp3");
}

void case_2::goto_hotel(float) {
    TouchOff();
    background_->set_picture("case_2_comodor_bg.png");
    computer_signal_->stop_actions();
    scale_out(computer_signal_, mobile_signal_, mobile_);
    scale_in(hotel_name_);
    hotel_name_->run(forever(sequence(wait(0.5f), hide(), wait(0.5f), show())));

    play_looping("police.mp3");
    car_.body()->run(forever(animate(numbered("case_2_police-car-%d.png", 1, 6), 0.2f)));
    car_.drive(kToTheHotel);
    officer_->run(scale_after(kOfficerSteppingOut, 1, 0.5f));

    arm(arrow_);
    arrow_->run(sequence(wait(kReadyToGoIn), show()));
    arrow_->run(pulse());
    once(kReadyToGoIn, &Screen::TouchOn);
}

}  // namespace quill
