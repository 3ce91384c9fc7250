/*
 * Switches input off at once and again when the transition ends, and lets the back key leave for
 * the map.
 */
#include "common/case_screen.h"

namespace quill {

void CaseScreen::hold_input_past_transition() {
    holds_input_ = true;
    TouchOff();
}

void CaseScreen::back_key() {
    audio().stop_effects();
    TouchOff();
    go_to(Route::CaseMap, fade(1));
}

void CaseScreen::on_transition_ended() {
    if (holds_input_) TouchOff();
}

}  // namespace quill
