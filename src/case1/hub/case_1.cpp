/*
 * Runs the hub between the rooms of case 1. The stage in case_1_count_step decides both which
 * sequence set_up starts and where the enter arrow leads. Room markers are updated along with the
 * route taken.
 */
#include "case1/hub/case_1.h"

#include "case1/run_state.h"
#include "common/progress.h"

namespace quill {

void case_1::set_up() {
    TouchOff();
    switch (case_1_count_step) {
        case Case1Stage::Room1Done:
            return leave_victims_house();
        case Case1Stage::Room2Done:
            return reach_torvanes_house();
        case Case1Stage::Room3Done:
            return leave_torvanes_house();
        // Stages without a case of their own get the intro.
        default:
            return start_intro();
    }
}

// The arrows are tested independently, so a touch inside both areas would run both actions.
void case_1::touch_began(Vec2 at) {
    if (hits(enter_arrow_, at)) enter();
    if (hits(right_arrow_, at)) {
        play("hair-colour-done.mp3");
        debug_log("case_1_arrow_2");
        go_to(Route::Case1Room2, radial_wipe(1));
        markers::kCase1Room1.clear();
        markers::kCase1Room2.set();
    }
}

// After room 2 this leads to room 3, and after room 3 it drives off without touching the markers
// here. Any other stage leads to room 1, Room1Done included: room 2 is reached by the right arrow.
void case_1::enter() {
    play("hair-colour-done.mp3");
    if (case_1_count_step == Case1Stage::Room2Done) {
        debug_log("case_1_investigation_3");
        go_to(Route::Case1Room3, radial_wipe(1));
        markers::kCase1Room1.clear();
        markers::kCase1Room2.clear();
        markers::kCase1Room3.set();
    } else if (case_1_count_step == Case1Stage::Room3Done) {
        debug_log("case_1_investigation");
        drive_off();
    } else {
        debug_log("case_1_investigation_Else");
        go_to(Route::Case1Room1, radial_wipe(1));
        markers::kCase1Room1.set();
    }
}

void case_1::talk_2(float) {
    play("atlast we found the criminal.mp3");
}

void case_1::soundstop(float) {
    audio().stop_effects();
}

}  // namespace quill
