// The end of the case. Each step switches input off again, because the end of the slide into this screen switches it
// on.

#include "case1/room2/case_1_investigation_2.h"
#include "common/progress.h"
#include "shell/bridge/admob_helper.h"

namespace quill {

// The whole ending is a chain in which each step schedules the next. From here to the
// level-complete popup it takes 5.7 + 5.5 + 8 + 3 = 22.2 s.
void case_1_investigation_2::start_arrest() {
    TouchOff();
    spend(help_button_);
    background_ = add_sprite(*this, "case_1_final_bg.png", kCentre);
    arrest_ = {
        .wife = add_sprite(*this, "case_1_wife.png", {463, 316}),
        .criminal = add_sprite(*this, "case_1_criminal.png", {298, 263}),
        .officer = add_scaled_out(*this, "case_1_arrest_police.png", {460, 243}),
        .handcuffs = add_scaled_out(*this, "case_1_handcuff.png", {286, 270}),
        .bubble = add_scaled_out(*this, "case_1_criminal_talk-1.png", {328, 600}),
    };
    // The bubble appears at 2 s and its voice starts at 2.3 s, in talk_2.
    arrest_.bubble->run(scale_after(2, 1));
    once(2.3f, &case_1_investigation_2::talk_2);
    once(5.7f, &case_1_investigation_2::delay);
}

void case_1_investigation_2::talk_2(float) {
    TouchOff();
    play("where is document.mp3");
}

void case_1_investigation_2::delay(float) {
    TouchOff();
    say("case_1_criminal_talk-2.png", {593, 594}, "ohh,i don't know,leave me please.mp3", 3.5f);
    arrest_.officer->run(scale_after(4, 1));
    arrest_.handcuffs->run(scale_after(5, 1));
    // Comes after the officer at 4 s and the handcuffs at 5 s, so both are in view before the last
    // line is spoken.
    once(5.5f, &case_1_investigation_2::delay_2);
}

void case_1_investigation_2::delay_2(float) {
    TouchOff();
    say("case_1_criminal_talk-3.png", {523, 594}, "wow,great,we done.mp3", 7.5f);
    once(8, &case_1_investigation_2::finished);
}

void case_1_investigation_2::finished(float) {
    TouchOff();
    // The bubble needs no mention here: it was hidden at 7.5 s, half a second before this step.
    scale_out(arrest_.officer, arrest_.criminal, arrest_.handcuffs, arrest_.wife);
    background_->set_picture("case_1_finished.png");
    once(3, &case_1_investigation_2::end);
}

void case_1_investigation_2::end(float) {
    level_complete_->open();
    // Input comes back a second after the popup opens, ending the lock that the earlier steps kept
    // renewing.
    once(1, &Screen::TouchOn);
    AdmobHelper::AppLovin_FullAd();
    unlock_next_case();
}

void case_1_investigation_2::say(std::string_view picture, Vec2 at, std::string_view voice, float seconds) {
    arrest_.bubble->set_position(at);
    arrest_.bubble->set_picture(picture);
    scale_in(arrest_.bubble);
    play(voice);
    arrest_.bubble->run(scale_after(seconds, 0, 0.001f));
}

}  // namespace quill
