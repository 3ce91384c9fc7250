// The hotel's counter, where the clerk has left a note, and the way to room 12.

#include "case2/intro/case_2.h"

#include "common/investigation/help_button.h"

namespace quill {

void case_2::into_hotel(float) {
    background_->set_picture("case_2_hotel-counter.png");
    scale_out(car_.parts(), mobile_, arrow_, officer_, hotel_name_);
    bring_in_help_button(help_button_);
    scale_in(counter_note_);
    TouchOn();
}

void case_2::end(float) {
    background_->set_picture("case_2_hotel-room-12.png");
    scale_out(counter_note_);
    play("homepage02.mp3");
    background_->run(sequence(wait(2), animate({"case_2_room-bg-1.png"}, 0.1f)));
    officer_->set_position({339, 209});
    officer_->run(scale_after(3, 3));
    once(4, &case_2::move);
}

void case_2::move(float) {
    TouchOn();
    go_to(Route::Case2Investigation, slide_in(kFromLeft, 2));
}

}  // namespace quill
