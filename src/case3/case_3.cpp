/*
 * Runs the intro off timers that set_up() starts together, so their times all count from the same
 * moment. The phone rings, the talk plays along with its bubbles, and goto_hotel() then turns the
 * room into the mall and brings in the patrol. Input comes on as the arrow appears, and a tap on
 * the arrow leads to the investigation.
 */
#include "case3/case_3.h"

#include "case3/patrol.h"
#include "common/progress.h"

namespace quill {

using namespace case3;

namespace {

// Each line of talk starts shortly after its bubble: the bubbles come at 4.5, 13.5 and 19 seconds,
// talk_1() to talk_3() at 4.8, 14 and 19.5. A delay changed here needs the same change in
// set_up().
constexpr SpeechBubble kPhoneCall[] = {
    {.picture = "case_3_police-says-1.png", .at = {522, 422}, .delay = 4.5f, .hold = 13},
    {.picture = "case_3_police-says-2.png", .at = {497, 336}, .delay = 13.5f, .hold = 4},
    {.picture = "case_3_police-says-3.png", .at = {543, 394}, .delay = 19, .hold = 2},
};

}  // namespace

void case_3::set_up() {
    hold_input_past_transition();

    background_ = add_sprite(*this, "case_3_main-bg.jpg", kCentre);
    phone_ = add_sprite(*this, "case_3_mobile-1.png", kCentre);
    television_ = add_sprite(*this, "case_3_tv_anim_1.png", {960, 483});
    cigarette_ = add_sprite(*this, "case_3_cigrate_anim_1.png", kCentre);
    arrow_ = GoArrow(*this, GoArrow::kAtMallEntrance);
    for (const SpeechBubble& bubble : kPhoneCall) bubble.add_to(*this)->run(bubble.speak());

    television_->run(forever(animate(numbered("case_3_tv_anim_%d.png", 1, 50), 0.15f)));
    cigarette_->run(forever(animate(numbered("case_3_cigrate_anim_%d.png", 16, 1), 0.3f)));
    phone_->run(sequence(wait(3), animate({"case_3_mobile-2.png"}, 0.3f)));

    once(4.8f, &case_3::talk_1);
    once(14, &case_3::talk_2);
    once(19.5f, &case_3::talk_3);
    once(22, &case_3::goto_hotel);
    once(2, &case_3::phone_delay);
    once(4.3f, &case_3::phone_delay_2);
}

void case_3::phone_delay(float) {
    play_looping("phone_ringing.mp3");
}

void case_3::phone_delay_2(float) {
    audio().stop_effects();
}

void case_3::talk_1(float) {
    play("hello, detective Sergent Zoan is on the line,.mp3");
}

void case_3::talk_2(float) {
    play("ok, i got it,i will be there in 10 minuts.mp3");
}

void case_3::talk_3(float) {
    play("ok  detective.mp3");
}

void case_3::goto_hotel(float) {
    background_->set_picture("case_3_mall_BG.jpg");
    // These two animations repeat forever, so they have to be stopped; the phone's sequence has
    // long run out by now.
    television_->stop_actions();
    cigarette_->stop_actions();
    scale_out(television_, cigarette_, phone_);

    Patrol(*this).arrive(/*policeman_delay=*/5.5f);
    arrow_.beckon_after(Patrol::kArrivalTime);
    once(Patrol::kArrivalTime, &Screen::TouchOn);
}

void case_3::touch_began(Vec2 at) {
    if (!hits(arrow_.sprite(), at)) return;
    // This comes before play(), since it would otherwise cut off the tap's own sound.
    audio().stop_effects();
    play("sfx_complete.mp3");
    markers::kCase3Investigation.set();
    arrow_.sprite()->run(bounce(1.2f, 0, 0.3f));
    go_to(Route::Case3Investigation, move_in(kFromBottom, 1));
}

}  // namespace quill
