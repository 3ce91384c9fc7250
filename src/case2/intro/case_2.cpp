/*
 * Builds the intro and takes it from the phone call to the counter and on to the note. set_up
 * opens at whichever of the first two the kCase2Counter marker calls for. go_in sets that marker
 * and hands over to into_hotel; read_note swaps it for kCase2Investigation and hands over to end.
 * Both switch input off first, and a later step turns it on again.
 */
#include "case2/intro/case_2.h"

#include "common/investigation/help_button.h"
#include "common/progress.h"

namespace quill {
namespace {

constexpr Vec2 kHelpButtonOutOfReach{20000, 7100000};

}  // namespace

void case_2::set_up() {
    TouchOff();

    background_ = add_sprite(*this, "case_2_intro-bg.png", kCentre);
    mobile_ = add_sprite(*this, "case_2_intro-mobile-1.png", {320, 448});
    mobile_signal_ = add_scaled_out(*this, "case_2_intro_mobile_signal_1.png", {384, 459});
    computer_signal_ = add_scaled_out(*this, "case_2_computer-signal_1.png", {574, 663});
    counter_note_ = add_scaled_out(*this, "case_2_counter-note.png", {385, 379});
    note_popup_ = add_scaled_out(*this, "case_2_counter-note-popup.png", kCentre);
    arrow_ = add_hidden(*this, "up-arrow.png", {305, 155});
    // Out of reach until goto_hotel arms it.
    spend(arrow_);
    add_cast();
    help_button_ = add_parked_help_button(*this, kHelpButtonOutOfReach, 10);

    if (markers::kCase2Counter.is_clear()) {
        start_phone_call();
    } else if (markers::kCase2Counter.is_set()) {
        into_hotel(0);
    }
}

void case_2::touch_began(Vec2 at) {
    if (hits_armed(arrow_, at)) {
        go_in();
    } else if (hits_armed(counter_note_, at)) {
        read_note();
    }
    if (hits(help_button_, at)) open_help();
}

void case_2::go_in() {
    audio().stop_effects();  // the siren
    play("select.mp3");
    TouchOff();
    arrow_->stop_actions();
    markers::kCase2Counter.set();
    once(0.5f, &case_2::into_hotel);
}

void case_2::read_note() {
    play("select.mp3");
    TouchOff();
    // 0.5 + 5 + 0.5 = 6 s, so end is due just as the popup has closed.
    note_popup_->run(sequence(scale_to(0.5f, 1), wait(5), scale_to(0.5f, 0)));
    spend(counter_note_);
    // From here the help screen leads back to the rooms, not to the counter.
    markers::kCase2Counter.clear();
    markers::kCase2Investigation.set();
    once(6, &case_2::end);
}

}  // namespace quill
