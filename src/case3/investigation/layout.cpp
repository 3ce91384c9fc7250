/*
 * Builds the whole screen once: the places, the panel, the close-ups and the finale. Most of it is
 * added scaled out, and later steps only scale it in and out. Sprites made in one function are
 * handed on through the members, or through Stills where only the close-ups need them. The
 * close-ups are defined after their sprites exist, and the saved progress is applied last of all.
 */
#include "case3/investigation/case_3_investigation.h"
#include "common/investigation/help_button.h"
#include "common/investigation/tap_zone.h"

namespace quill {

using namespace case3;

namespace {

// Above kCloseUpZ, so the panel's icons and the help button are drawn over an open close-up.
constexpr int kIconZ = 10;

// The rows go by position, in step with the numbers of the panel's pictures: the glass is the
// tenth row and its picture is case_3_pnl_item_10.png. A row that is moved gives its place to
// another item.
constexpr Vec2 kSlots[] = {
    {962, 43},  // licence
    {584, 42},  // parcel
    {72, 41},   // knife
    {156, 45},  // card
    {526, 39},  // house key
    {273, 44},  // car key
    {350, 41},  // letter opener
    {671, 44},  // phone
    {817, 41},  // murderer's phone
    {444, 38},  // glass
};

}  // namespace

// The order is the order of drawing, among sprites of one z.
void case_3_investigation::set_up() {
    level_complete_ = LevelCompletePopup::add_to(
        *this, {.menu_sound = "touch-on-hair-layer.mp3", .to_case_map = move_in(kFromTop, 1)});

    background_ = add_sprite(*this, "case_3_murder_bg.jpg", kCentre);
    murder_scene_.blood = add_sprite(*this, "case_3_bood_1.png", {465, 136});
    panel_bar_ = add_panel_bar(*this, "case_3_pnl.png");
    panel_.add_all(*this, kSlots, kIconZ);
    add_murder_scene();

    Stills stills;
    // Made before the card, the banner and the close button, which share its z and have to be
    // drawn over it.
    stills.backdrop = add_scaled_out(*this, "case_3_popup-1.png", kCentre, kCloseUpZ);
    make_frames(stills.backdrop);
    stills.address_banner = add_scaled_out(*this, "case_3_address-found.png", {505, 547}, kCloseUpZ);
    stills.card = add_scaled_out(*this, "case_3_credit-card-Address.png", {512, 344}, kCloseUpZ);
    map_ = TownMap(*this);

    add_victims_house();
    // Unlike the other close-ups this one keeps the default z, so the sprites made after it at
    // that z are drawn over it.
    stills.computer = add_scaled_out(*this, "case_3_comp_msg.png", kCentre);
    make_frames(stills.computer);
    arrow_ = GoArrow(*this, GoArrow::kAtCarParkLane);
    add_parking();
    parcel_ = Parcel(*this);
    close_button_ = add_scaled_out(*this, "close.png", {785, 619}, kCloseUpZ);
    // Kept in a local until add_later_clues() makes the phone that owns it, since the zone has to
    // exist first.
    Sprite* const phone_zone = add_tap_zones();

    add_later_clues(phone_zone);
    stills.murderers_phone = add_scaled_out(*this, "case_3_murderer-mobile.png", {483, 370}, kCloseUpZ);
    cinema_.licence = add_scaled_out(*this, "case_3_driving-lc-2.png", {580, 500}, kCloseUpZ);
    stills.licence = add_scaled_out(*this, "case_3_driving-lc-3.png", kCentre, kCloseUpZ);
    add_finale();
    patrol_ = Patrol(*this);
    help_button_ = add_help_button(*this, kIconZ);

    // The definitions take the sprite pointers as they are now, the licence's among them, so each
    // has to be set by this point. Stills itself may go afterwards; the sprites stay with the
    // screen.
    define_close_ups(stills);
    // The end states move and scale sprites from all the places and put the arrow to work, so
    // nothing they touch may be made after this.
    check_userdefault();
}

void case_3_investigation::add_murder_scene() {
    murder_scene_.body = add_sprite(*this, "case_3_dead-body.png", {417, 177});
    murder_scene_.knife = add_sprite(*this, "case_3_knife-1.png", {487, 234});
    murder_scene_.card = add_sprite(*this, "case_3_credit-card-p.png", {496, 206});
    // Made after the card, so that the pocket covers part of it.
    murder_scene_.pocket = add_sprite(*this, "case_3_pocket.png", {491, 207});
    murder_scene_.car_key = add_sprite(*this, "case_3_key-near_body.png", {440, 136});
}

void case_3_investigation::add_victims_house() {
    // Made before the flower pot, which stands almost on the same spot and hides it. It starts out
    // spent, and uncover_house_key() follows once the pot is moved.
    house_.key = add_scaled_out(*this, "case_3_house-key.png", {264, 447});
    spend(house_.key);
    house_.flower_pot = add_scaled_out(*this, "case_3_gamla-1.png", {289, 470});
}

void case_3_investigation::add_parking() {
    parking_.car = add_scaled_out(*this, "case_3_car-1.png", {295, 268});
    parking_.front_door = add_scaled_out(*this, "case_3_front-door-1.png", {195, 281});
    parking_.back_door = add_scaled_out(*this, "case_3_back-door-1.png", {451, 311});
    // Made last, so the parcel is drawn over the car and its back door.
    parking_.parcel = add_scaled_out(*this, "case_3_parcel-parking.png", {477, 289});
}

Sprite* case_3_investigation::add_tap_zones() {
    house_.door_zone = add_tap_zone(*this, {323, 577}, 0);
    house_.computer_zone = add_tap_zone(*this, {824, 402}, 0);
    parking_.front_door_zone = add_tap_zone(*this, {220, 286}, 0);
    // This zone stays out until the car key opens the front door, when touch_ended() scales it in.
    parking_.back_door_zone = add_tap_zone(*this, {459, 297}, 0);
    // They lie on the places, though they are drawn over the computer's screen.
    keep_under_frames(house_.door_zone, house_.computer_zone, parking_.front_door_zone, parking_.back_door_zone);
    // The phone's padlock, in its close-up: drawn as high as the close-ups, so that their frame does not hide it.
    return add_tap_zone(*this, {532, 207}, 0, kCloseUpZ);
}

void case_3_investigation::add_later_clues(Sprite* phone_zone) {
    stationer_.opener = add_scaled_out(*this, "case_3_clue-1.png", {340, 289});
    // A second opener, for the parcel's close-up; the one above lies at the stationer's and is the
    // one the player takes.
    cutting_opener_ = add_scaled_out(*this, "case_3_opner-1.png", {535, 472}, kCloseUpZ);
    restaurant_.phone = add_scaled_out(*this, "case_3_ipone-7.png", {553, 192});
    restaurant_.glass = add_scaled_out(*this, "case_3_pnl_item_10.png", {689, 236});
    phone_ = VictimsPhone(*this, phone_zone);
    cinema_.phone = add_scaled_out(*this, "case_3_murderer-mobile-p.png", {934, 285}, kCloseUpZ);
    keep_under_frames(cinema_.phone);  // it lies on the cinema's bench, though drawn as high as the close-ups
}

void case_3_investigation::add_finale() {
    finale_.arrest = add_scaled_out(*this, "case_3_arrest!!!.png", {775, 418}, kCloseUpZ);
    finale_.murderer = add_scaled_out(*this, "case_3_murderer.png", {512, 250}, kCloseUpZ);
    // The bars wait at y 1152 until end() slides them to the centre. Made after the murderer, they
    // are drawn in front of him.
    finale_.bars = add_scaled_out(*this, "case_3_jail-1.png", {512, 1152}, kCloseUpZ);
}

}  // namespace quill
