/*
 * Puts the investigation back to where the player left it. A table pairs each saved step with a
 * function that sets its result directly, and a loop runs those whose step is done. Where it can,
 * a function reuses what the live game calls, such as learn_of_mall() or show_parking(), so the
 * two agree. The table has to stay in the order of the story, because later entries undo parts of
 * earlier ones.
 */
#include "case3/investigation/case_3_investigation.h"

namespace quill {

using namespace case3;

// Back from the help screen: each step that is done leaves its end state, and a later one overrides an earlier.
void case_3_investigation::check_userdefault(float) {
    // Gives the result of taking an item without the flight to the panel: gone from its place,
    // present in its slot.
    const auto stow = [this](Sprite* item, Icon icon) {
        scale_out(item);
        scale_in(panel_[icon]);
    };
    // The clues on the body are also counted, as the card is offered only when all are in. With
    // the car key and the knife taken but not the card, the count is 2 of MurderScene::kClues,
    // which is 3.
    const auto stow_clue = [&](Sprite* clue, Icon icon) {
        stow(clue, icon);
        ++murder_scene_.clues_taken;
    };

    // clang-format off
    const std::pair<Step, std::function<void()>> end_states[] = {
        {Step::CarKeyTaken,         [&] { stow_clue(murder_scene_.car_key, Icon::CarKey); }},
        {Step::CardTaken,           [&] { stow_clue(murder_scene_.card, Icon::Card);
                                          // The card's icon is in the panel but spent, as it is
                                          // not yet on offer.
                                          spend(panel_[Icon::Card]); }},
        {Step::KnifeTaken,          [&] { stow_clue(murder_scene_.knife, Icon::Knife); }},
        {Step::AddressFound,        [&] { scale_in(map_.icon());
                                          spend(panel_[Icon::Card]);
                                          map_.learn(Address::VictimsHouse);
                                          // Without this the card would be offered a second time,
                                          // since the three clues above have been counted again.
                                          murder_scene_.card_offered = true; }},
        {Step::AtVictimsHouse,      [&] { victim_house(); }},
        {Step::PotMoved,            [&] { house_.flower_pot->set_position(VictimsHouse::kPotPushedAside);
                                          uncover_house_key(); }},
        {Step::HouseKeyTaken,       [&] { stow(house_.key, Icon::HouseKey); }},
        {Step::HouseUnlocked,       [&] { scale_out(panel_[Icon::HouseKey]);
                                          victim_house_in(); }},
        {Step::MessageRead,         [&] { learn_of_mall(); }},
        {Step::InParking,           [&] { scale_out(house_.computer_zone);
                                          spend(map_.point(Address::Mall));  // the mall was reached by it
                                          // Set by hand because no arrow was tapped. The car key
                                          // can be dragged only at this stage.
                                          arrow_.set_stage(Stage::InParking);
                                          show_parking(); }},
        {Step::CarUnlocked,         [&] { scale_out(panel_[Icon::CarKey]);
                                          // In play the door follows a second after the key; here
                                          // both are in place at once.
                                          scale_in(parking_.back_door_zone, parking_.front_door); }},
        {Step::BackDoorOpened,      [&] { show_back_seat(); }},
        {Step::ParcelTaken,         [&] { stow(parking_.parcel, Icon::Parcel);
                                          point_out_of_parking();
                                          arrow_.beckon(); }},
        {Step::AtStationer,         [&] { leave_parking();
                                          take_money_3(); }},
        {Step::OpenerTaken,         [&] { stow(stationer_.opener, Icon::Opener); }},
        {Step::ParcelOpened,        [&] { scale_out(panel_[Icon::Opener]);
                                          // Sets the flag alone: no opener is handed over, so
                                          // Parcel::hide() finds none to put away.
                                          parcel_.restore_opened();
                                          arrow_.set_stage(Stage::ToRestaurant);
                                          scale_in(arrow_.sprite()); }},
        {Step::AtTable,             [&] { arrow_.set_stage(Stage::ToTable);
                                          show_table(); }},
        {Step::PhoneTaken,          [&] { stow(restaurant_.phone, Icon::Phone); }},
        {Step::GlassTaken,          [&] { stow(restaurant_.glass, Icon::Glass); }},
        {Step::PhoneUnlocked,       [&] { phone_.restore_unlocked(); }},
        {Step::MurdererLocated,     [&] { phone_.restore_located();
                                          point_to_cinema(0.9f); }},
        {Step::AtCinema,            [&] { leave_table();
                                          show_cinema(); }},
        {Step::MurderersPhoneTaken, [&] { stow(cinema_.phone, Icon::MurderersPhone); }},
        {Step::LicenceTaken,        [&] { stow(cinema_.licence, Icon::Licence);
                                          spend(cinema_.phone);
                                          // Tells the phone's close-up to send the licence out
                                          // again each time it opens.
                                          cinema_.licence_taken = true; }},
        {Step::LicenceRead,         [&] { spend(map_.point(Address::VictimsHouse), map_.point(Address::Mall));
                                          learn_of_murderer(); }},
    };
    // clang-format on

    for (const auto& [step, put_back] : end_states) {
        // The functions hold references to the locals above, so they are called here and not kept.
        if (kSteps.is_done(step)) put_back();
    }
}

}  // namespace quill
