/*
 * Turns a tap into the reaction of whatever it hits. touch_began tests the point against a chain
 * of nodes, runs the first entry that is hit and, unless that entry ends the tap, goes on to the
 * close and help buttons. The reactions write steps to kSteps, arm or spend nodes and ask for
 * close-ups, so one tap decides what the next can hit. Several also set the arrow's stage, which
 * follow_arrow reads when the arrow is tapped.
 */
#include <algorithm>

#include "case3/investigation/case_3_investigation.h"
#include "common/investigation/help_button.h"

namespace quill {

using namespace case3;

namespace {

/// Whether a tap that something has reacted to also reaches the close button and the help button.
enum class Then { Stop, Buttons };

// The hit is worked out while the chain is being built, so each entry's test has run before any
// action changes the scene. The action is only stored, and runs for the chosen entry alone.
struct Reaction {
    bool hit;
    std::function<void()> act;
    Then then;
};

}  // namespace

// What a close-up's frame hides of the place is out of reach of taps.
void case_3_investigation::touch_began(Vec2 at) {
    using enum Then;
    // The three tests grow stricter: the point alone, the point on an armed node, and can_take,
    // which also refuses an item whose step is done. An item that is still flying to the panel is
    // therefore not taken twice.
    const auto on = [at](const Node* node) { return reaches(node, at); };
    const auto on_armed = [at](const Node* node) { return reaches_armed(node, at); };
    const auto takes = [this, at](const Sprite* item, Icon icon) { return can_take(item, icon, at); };
    const MurderScene& scene = murder_scene_;
    // The mark lasts from the tap on the parcel's icon until the close function has run. Without
    // it a tap on the opener's icon is no hit, and the search goes on down the chain.
    const bool parcel_in_hand = close_ups_.is_marked(CloseUp::Parcel);

    // clang-format off
    const Reaction chain[] = {
        {on(scene.car_key),                           [&] { take_from_body(scene.car_key, Icon::CarKey); },   Stop},
        {on(scene.card),                              [&] { take_card(); },                                   Stop},
        {on(scene.knife),                             [&] { take_from_body(scene.knife, Icon::Knife); },      Stop},
        {on_armed(panel_[Icon::Card]),                [&] { examine_card(); },                                Stop},
        {on_armed(map_.icon()),                       [&] { unfold_map(); },                                  Stop},
        {on_armed(map_.point(Address::VictimsHouse)), [&] { drive_to_victims_house(); },                      Stop},
        {on_armed(map_.point(Address::Mall)),         [&] { drive_to_mall(); },                               Stop},
        {on_armed(house_.flower_pot),                 [&] { push_flower_pot(); },                             Stop},
        {takes(house_.key, Icon::HouseKey),           [&] { take(house_.key, Icon::HouseKey); },              Stop},
        {on(panel_[Icon::HouseKey]),                  [&] { pick_up(Icon::HouseKey); },                       Buttons},
        {on(panel_[Icon::CarKey]),                    [&] { pick_up(Icon::CarKey); },                         Buttons},
        {on(panel_[Icon::Opener]) && parcel_in_hand,  [&] { cut_parcel_open(); },                             Buttons},
        {on(house_.computer_zone),                    [&] { read_computer(); },                               Buttons},
        {on(arrow_.sprite()),                         [&] { follow_arrow(); },                                Buttons},
        {on(parking_.back_door_zone),                 [&] { open_back_door(); },                              Stop},
        {takes(parking_.parcel, Icon::Parcel),        [&] { take_parcel(); },                                 Buttons},
        {on_armed(panel_[Icon::Parcel]),              [&] { examine_parcel(); },                              Buttons},
        {takes(stationer_.opener, Icon::Opener),      [&] { take(stationer_.opener, Icon::Opener); },         Buttons},
        {takes(restaurant_.phone, Icon::Phone),       [&] { take(restaurant_.phone, Icon::Phone); },          Buttons},
        {takes(restaurant_.glass, Icon::Glass),       [&] { take(restaurant_.glass, Icon::Glass); },          Buttons},
        {takes(cinema_.phone, Icon::MurderersPhone),  [&] { take(cinema_.phone, Icon::MurderersPhone); },     Buttons},
        {takes(cinema_.licence, Icon::Licence),       [&] { take_licence(); },                                Buttons},
        {on_armed(panel_[Icon::Phone]),               [&] { examine(CloseUp::Phone); },                       Buttons},
        {on_armed(panel_[Icon::MurderersPhone]),      [&] { examine(CloseUp::MurderersPhone); },              Buttons},
        {on_armed(panel_[Icon::Licence]),             [&] { examine_licence(); },                             Buttons},
        {on(phone_.unlock_zone()),                    [&] { unlock_phone(); },                                Stop},
        {on(phone_.message()),                        [&] { locate_murderer(); },                             Stop},
        {on(map_.point(Address::MurderersHouse)),     [&] { drive_to_murderer(); },                           Stop},
    };
    // clang-format on

    if (const Reaction* first = std::ranges::find_if(chain, &Reaction::hit); first != std::end(chain)) {
        first->act();
        // With Buttons the same tap goes on: a point on both the phone's icon and the close button
        // asks for the phone first and then to close.
        if (first->then == Stop) return;
    }
    // Also reached when nothing in the chain was hit. The two buttons are tested separately, not
    // as alternatives.
    if (on(close_button_)) ask_to_close();
    if (on(help_button_)) open_help();
}

// The address counts as found from the tap, whether or not the close-up comes to be shown.
void case_3_investigation::examine_card() {
    kSteps.mark_done(Step::AddressFound);
    ask_for(CloseUp::Card);
}

// If the card's close-up is still marked when the map is asked for, the card opens first, because
// Card comes before Map in CloseUp.
void case_3_investigation::unfold_map() {
    play("pant select.mp3");
    spend(panel_[Icon::Card]);
    ask_for(CloseUp::Map);
}

void case_3_investigation::push_flower_pot() {
    // Input stays off for 1 while the pot needs only 0.5 to move, so the key, which is armed at
    // once, cannot be tapped before the pot stands aside.
    pause_input(1);
    play("select_itemicon1.mp3");
    kSteps.mark_done(Step::PotMoved);
    house_.flower_pot->run(move_to(0.5f, VictimsHouse::kPotPushedAside));
    uncover_house_key();
}

// The house key has needs_arming set in kFinds, so can_take refuses it until this has run, even
// where it is in view.
void case_3_investigation::uncover_house_key() {
    spend(house_.flower_pot);
    arm(house_.key);
}

// The zone needs no arming and is left in place, so the message can be read again; marking the
// step a second time goes with that. drive_to_mall scales the zone out.
void case_3_investigation::read_computer() {
    play("click_3.mp3");
    kSteps.mark_done(Step::MessageRead);
    ask_for(CloseUp::Computer, 0.01f);
}

void case_3_investigation::open_back_door() {
    play("select_itemicon1.mp3");
    kSteps.mark_done(Step::BackDoorOpened);
    show_back_seat();
}

// The parcel needs no arming in kFinds: once it is shown, can_take asks only for the point and for
// ParcelTaken not being done.
void case_3_investigation::show_back_seat() {
    scale_in(parking_.back_door, parking_.parcel);
    park(parking_.back_door_zone);
}

void case_3_investigation::examine_parcel() {
    play("select_itemicon1.mp3");
    ask_for(CloseUp::Parcel);
}

void case_3_investigation::cut_parcel_open() {
    play("handle_open.mp3");
    scale_out(panel_[Icon::Opener]);
    parcel_.cut_open(cutting_opener_);
    arrow_.sprite()->run(bounce(0.9f, 1, 0.5f));
    // take_money_3 put the arrow away without giving it a new stage. This stage sends the next tap
    // on the arrow to dinner, so it has to be set before the player can follow it.
    arrow_.set_stage(Stage::ToRestaurant);
    make_visible(arrow_.sprite());
    kSteps.mark_done(Step::ParcelOpened);
}

// Serves both phones and writes no step: looking at the victim's phone is not enough, as
// PhoneUnlocked waits for unlock_phone.
void case_3_investigation::examine(CloseUp close_up) {
    play("select.mp3");
    ask_for(close_up);
}

void case_3_investigation::examine_licence() {
    play("select.mp3");
    kSteps.mark_done(Step::LicenceRead);
    ask_for(CloseUp::Licence);
    // From here on the murderer's phone has served its purpose. If its close-up is marked together
    // with the licence, it still opens first, by the order of CloseUp.
    spend(panel_[Icon::MurderersPhone]);
}

void case_3_investigation::unlock_phone() {
    play("select.mp3");
    kSteps.mark_done(Step::PhoneUnlocked);
    phone_.unlock();
}

// show_table put the arrow away, so it is made visible again here, after point_to_cinema has given
// it its new stage.
void case_3_investigation::locate_murderer() {
    play("select.mp3");
    kSteps.mark_done(Step::MurdererLocated);
    point_to_cinema(0.9f);
    make_visible(arrow_.sprite());
    phone_.locate_murderer();
}

// ToEscalator is the first of the four stages that find_mobile walks through, one tap each;
// ToCinema is the last.
void case_3_investigation::point_to_cinema(float smallest_pulse) {
    arrow_.set_stage(Stage::ToEscalator);
    arrow_.beckon(smallest_pulse);
}

}  // namespace quill
