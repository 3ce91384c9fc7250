#include "case3/investigation/case_3_investigation.h"
#include "shell/bridge/admob_helper.h"

namespace quill {

// Input has been off since the tap on the map, and stays off until the popup is up.
void case_3_investigation::arrest_criminal(float) {
    TouchOff();
    scale_out(panel_.icons(), map_.icon(), panel_bar_);
    background_->set_picture("case_3_murderer-house_BG.png");
    background_->run(sequence(wait(2), animate({"case_3_murderer-house_BG-1.png"}, 0.4f)));
    finale_.arrest->run(scale_after(2.5f, 1));
    once(0.5f, &case_3_investigation::arrest_talk);
    once(4.5f, &case_3_investigation::end);
}

void case_3_investigation::arrest_talk(float) {
    play("arrest_1.mp3");
}

void case_3_investigation::end(float) {
    pause_input(5.5f);
    background_->set_picture("case_3_jail-bg.png");
    scale_in(finale_.murderer);
    scale_out(finale_.arrest);
    scale_in(finale_.bars);
    play("handle_open.mp3");
    finale_.bars->run(sequence(wait(1), move_to(1.5f, kCentre)));
    once(4, &case_3_investigation::goto_level);
    once(1, &case_3_investigation::talk);
}

void case_3_investigation::talk(float) {
    play("Well Done Boys Mission is Complete-1.mp3");
}

void case_3_investigation::goto_level(float) {
    play("touch-on-hair-layer.mp3");
    level_complete_->open();
    AdmobHelper::AppLovin_FullAd();
    unlock_next_case();
    once(1, &Screen::TouchOn);  // the jail's is still pending, so input comes back with that one
}

}  // namespace quill
