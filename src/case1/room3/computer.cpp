// Torvane's computer, whose password is written on the back of his photo.

#include "case1/room3/case_1_investigation_3.h"

namespace quill {

using namespace case1::room3;

// The Done key of the keyboard.
void case_1_investigation_3::accept_password() {
    play("hair-colour-done.mp3");
    debug_log("currect password!");
    computer_.unlock(0.55f);
    kSteps.mark_done(Step::PasswordAccepted);
}

// The enter key drawn on the computer.
void case_1_investigation_3::press_enter() {
    if (!computer_.code_box->check()) return;
    pause_input(3);
    play("hair-colour-done.mp3");
    computer_.unlock(0.6f);
    kSteps.mark_done(Step::PasswordAccepted);
}

void case_1_investigation_3::finish_computer() {
    play("click_3.mp3");
    computer_.finish();
    bag_opener_.available = true;
    kSteps.mark_done(Step::ComputerFinished);
}

}  // namespace quill
