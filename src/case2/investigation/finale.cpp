#include "case2/investigation/case_2_investigation.h"
#include "shell/bridge/admob_helper.h"

namespace quill {

using namespace case2;

namespace {

constexpr int kArrestZ = 10;

}  // namespace

// Input has been off since the last match, and stays off until the popup is up. The note's board goes too: when the
// laptop was opened over it, nothing has closed it since.
void case_2_investigation::end(float) {
    scale_out(laptop_.frame(), laptop_.screen(), laptop_.second_suspect_large, laptop_.first_suspect,
              laptop_.second_suspect, study_.laptop, study_.laptop_button, match_banner_, panel_bar_,
              panel_[Icon::PenDrive], torn_note_.board());
    play("touch-on-hair-layer.mp3");
    background_->set_picture("case_2_end_img_1.png");
    background_->run(sequence(wait(2), animate({"case_2_end_img_02.png"}, 0.5f)));

    arrest_.bars = add_sprite(*this, "case_2_kaal_kotdi.png", {512, 1152}, kArrestZ);
    arrest_.handcuff = add_scaled_out(*this, "case_2_handcuff.png", {512, 420}, kArrestZ);
    arrest_.message = add_scaled_out(*this, "case_2_arrest_message.png", kCentre, kArrestZ);
    play("handle_open.mp3");
    arrest_.message->run(scale_after(3, 1, 0.1f));
    once(3.2f, &case_2_investigation::talk_msg);
    once(6.2f, &case_2_investigation::talk_msg_2);
    arrest_.bars->run(sequence(wait(5), move_to(2, kCentre)));
    arrest_.handcuff->run(scale_after(8, 1));
    once(10, &case_2_investigation::goto_level);
}

void case_2_investigation::talk_msg(float) {
    play("arrest the murderer in this photo_2.mp3");
}

void case_2_investigation::talk_msg_2(float) {
    play("Well Done Boys Mission is Complete-1.mp3");
}

void case_2_investigation::goto_level(float) {
    TouchOn();
    level_complete_->open();
    unlock_next_case();
    AdmobHelper::AppLovin_FullAd();
}

}  // namespace quill
