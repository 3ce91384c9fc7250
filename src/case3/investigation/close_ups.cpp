/*
 * Lays down what each close-up brings in and what its opening and closing change, and works them
 * through short timers. ask_for() marks a close-up and click_pop() opens it a beat later;
 * ask_to_close() leads to close_pop() in the same way. The hooks carry the story on, by adding
 * addresses to the map and setting the arrow going.
 */
#include "case3/investigation/case_3_investigation.h"

namespace quill {

void case_3_investigation::define_close_ups(const Stills& stills) {
    Sprite* const backdrop = stills.backdrop;

    // clang-format off
    close_ups_.define(CloseUp::Card, {
        .nodes = {backdrop, close_button_, stills.card, stills.address_banner},
        .on_open = [this] { map_.learn(Address::VictimsHouse); },
        .on_close = [this] { map_.nudge_icon(0.9f); },
    });
    close_ups_.define(CloseUp::Map, {
        .nodes = {close_button_},
        .on_open = [this] { map_.show(); },
        .on_close = [this] { map_.hide(); },
    });
    close_ups_.define(CloseUp::Computer, {
        .nodes = {close_button_, stills.computer},
        .on_open = [this] { learn_of_mall(); },
        .on_close = [this] { map_.nudge_icon(0.9f); },
    });
    close_ups_.define(CloseUp::Parcel, {
        .nodes = {backdrop, close_button_},
        .on_open = [this] { parcel_.show(); },
        .on_close = [this] {
            parcel_.hide();
            // At any other stage the arrow is left as it is.
            if (arrow_.stage() == Stage::ToRestaurant) arrow_.beckon();
        },
    });
    close_ups_.define(CloseUp::Phone, {
        .nodes = {backdrop, close_button_},
        .on_open = [this] { phone_.show(); },
        .on_close = [this] {
            phone_.hide();
            if (phone_.has_located_murderer()) point_to_cinema(0.8f);
        },
    });
    // The licence is one of the nodes, so each opening brings it in; once taken, it has to be sent
    // out again.
    close_ups_.define(CloseUp::MurderersPhone, {
        .nodes = {backdrop, close_button_, stills.murderers_phone, cinema_.licence},
        .on_open = [this] { if (cinema_.licence_taken) scale_out(cinema_.licence); },
    });
    close_ups_.define(CloseUp::Licence, {
        .nodes = {backdrop, close_button_, stills.licence},
        .on_close = [this] { learn_of_murderer(); },
    });
    // clang-format on
}

void case_3_investigation::ask_for(CloseUp close_up, float delay) {
    close_ups_.mark(close_up);
    once(delay, &case_3_investigation::click_pop);
}

void case_3_investigation::ask_to_close() {
    once(kBeat, &case_3_investigation::close_pop);
}

void case_3_investigation::click_pop(float) {
    // A request that comes due while a close-up is showing ends here, before the sound.
    if (close_ups_.is_open()) return;
    play("hair-colour-done.mp3");
    close_ups_.open_first_marked();
}

void case_3_investigation::close_pop(float) {
    play("Common_close.mp3");
    close_ups_.close_marked();
}

// Runs when the message is read and again when progress is restored, so it touches nothing but the
// map and plays no sound.
void case_3_investigation::learn_of_mall() {
    map_.learn(Address::Mall);
    arm(map_.icon());
    spend(map_.point(Address::VictimsHouse));
}

void case_3_investigation::learn_of_murderer() {
    map_.learn(Address::MurderersHouse);
    arm(map_.icon());
    map_.nudge_icon(0.8f);
}

}  // namespace quill
