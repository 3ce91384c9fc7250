// The close-ups of the room. Only one is shown at a time, and its frame keeps taps from what lies under it.

#include "case1/room3/case_1_investigation_3.h"

namespace quill {

namespace {

constexpr float kOpeningDelay = 0.5f;

}  // namespace

void case_1_investigation_3::ask_for(CloseUp close_up, Input input, std::string_view sound) {
    play(sound);
    if (input == Input::Pauses) pause_input(1);
    close_ups_.mark(close_up);
    once(kOpeningDelay, &case_1_investigation_3::click_popup);
}

// When the close function has run since the tap, nothing is marked and nothing opens; nor does the room then count a
// close-up as open, which would leave it without a close button and refuse every later one.
void case_1_investigation_3::click_popup(float) {
    if (close_ups_.is_open()) return;
    close_ups_.open_first_marked();
}

void case_1_investigation_3::close_popup(float) {
    close_ups_.close_marked();
}

void case_1_investigation_3::bag_open(float) {
    play("hair-colour-done.mp3");
    scale_out(bag_.lock.wheels());
    bag_.leave_open();
    if (close_ups_.is_marked(CloseUp::Bag)) scale_in(bag_.item, bag_.blade);  // not over the room, if it was closed
}

}  // namespace quill
