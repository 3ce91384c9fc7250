// The close-ups of the room and the details of the icons. While one kind is open the other cannot be.

#include "case1/room1/case_1_investigation.h"

namespace quill {
namespace {

constexpr float kOpeningDelay = 0.5f;

}  // namespace

void case_1_investigation::ask_for(CloseUp close_up) {
    close_ups_.mark(close_up);
    play("select.mp3");
    once(kOpeningDelay, &case_1_investigation::popup);
}

// One close-up or detail at a time, and none once the board is out.
bool case_1_investigation::something_is_up() const {
    return close_ups_.is_open() || details_.is_open() || torn_map_->is_out();
}

// What was tapped beside an open close-up stays asked for until the close button closes it with the open one; what
// was tapped beside an open detail may yet come up with the next close-up instead.
void case_1_investigation::popup(float) {
    if (something_is_up()) return;
    if (close_ups_.open_first_marked()) scale_in(close_button_);
}

void case_1_investigation::close_popup(float) {
    scale_out(close_button_);
    close_ups_.close_marked();
}

void case_1_investigation::open_dustbin() {
    spend(safe_.in_room);  // it lies right under the rubbish
    ask_for(CloseUp::Dustbin);
}

void case_1_investigation::close_dustbin() const {
    dustbin_.hide();
    arm(safe_.in_room);
}

void case_1_investigation::ask_for(Detail detail) {
    details_.mark(detail);
    play("select.mp3");
    once(kOpeningDelay, &case_1_investigation::panel_pp);
}

void case_1_investigation::panel_pp(float) {
    if (something_is_up()) return;
    if (details_.open_first_marked()) scale_in(detail_backdrop_, detail_close_button_);
}

void case_1_investigation::close_panel(float) {
    scale_out(detail_backdrop_, detail_close_button_);
    details_.close_marked();
}

}  // namespace quill
