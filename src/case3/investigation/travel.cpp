/*
 * Takes the player from place to place, by the points on the map or by the arrow. A tap does what
 * cannot wait, such as asking the close-ups to close, and schedules the arrival with once; the
 * arrival then changes the background and scales sprites in and out. The arrow's stage links the
 * two halves: follow_arrow finds its leg by it, and dinner and find_mobile read it again to know
 * which place comes next.
 */
#include <algorithm>

#include "case3/investigation/case_3_investigation.h"
#include "shell/bridge/admob_helper.h"

namespace quill {

using namespace case3;

// By the map.

void case_3_investigation::drive_to_victims_house() {
    // Written down with the tap, a kBeat before victim_house changes the picture.
    kSteps.mark_done(Step::AtVictimsHouse);
    play("touchWrong.mp3");
    ask_to_close();
    once(kBeat, &case_3_investigation::victim_house);
}

void case_3_investigation::victim_house(float) {
    background_->set_picture("case_3_victim-house_BG.jpg");
    scale_out(murder_scene_.blood, murder_scene_.body, murder_scene_.pocket);
    // The key appears together with the pot but is not armed here, so can_take refuses it until
    // uncover_house_key has run.
    scale_in(house_.key, house_.flower_pot);
    house_.door_zone->set_scale(0.5f);
    spend(map_.icon());
}

// The house key is not among what is scaled out here, because take ends its flight by scaling it
// to 0.
void case_3_investigation::victim_house_in(float) {
    scale_out(house_.flower_pot);
    background_->set_picture("case_3_house-2_BG.png");
    scale_in(house_.computer_zone);
}

void case_3_investigation::drive_to_mall() {
    spend(map_.icon(), map_.point(Address::Mall));
    play("touchWrong.mp3");
    // The zone goes with the tap, while the picture of the house stays for another kBeat.
    scale_out(house_.computer_zone);
    ask_to_close();
    once(kBeat, &case_3_investigation::back_to_mall);
}

// All times count from this call. The car drives for 4 seconds, the policeman starts to grow at 5
// and is done at 5.5, and at 6.5 input comes back and the arrow starts to beckon.
void case_3_investigation::back_to_mall(float) {
    pause_input(Patrol::kArrivalTime);
    scale_out(panel_with(Icon::CarKey));
    background_->set_picture("case_3_mall_BG.jpg");
    patrol_.arrive(/*policeman_delay=*/5);
    arrow_.beckon_after(Patrol::kArrivalTime);
}

void case_3_investigation::drive_to_murderer() {
    play("select.mp3");
    // Unlike pause_input, this sets no time at which input comes back.
    TouchOff();
    ask_to_close();
    once(0.5f, &case_3_investigation::arrest_criminal);
}

// By the arrow.

void case_3_investigation::follow_arrow() {
    struct Leg {
        Stage stage;
        void (case_3_investigation::*arrive)(float);
        /// The places that are only passed through have none: after the help screen they are walked again.
        std::optional<Step> step = {};
        /// Set by the tap. Every other stage is set by the step it leads to.
        std::optional<Stage> next = {};
    };
    // A stage needs its row here before the arrow may carry it, since the lookup below takes the
    // row as found. ToParking and InParking share one arrival, so a tap in either stage enters the
    // car park and leaves the stage at InParking.
    static constexpr Leg kLegs[] = {
        {Stage::ToParking, &case_3_investigation::into_parking, Step::InParking, Stage::InParking},
        {Stage::InParking, &case_3_investigation::into_parking, Step::InParking, Stage::InParking},
        {Stage::ToMall, &case_3_investigation::take_money},
        {Stage::ToMurderScene, &case_3_investigation::take_money_2},
        {Stage::ToStationer, &case_3_investigation::take_money_3, Step::AtStationer},
        {Stage::ToRestaurant, &case_3_investigation::dinner},
        {Stage::ToDiningRoom, &case_3_investigation::dinner},
        {Stage::ToTable, &case_3_investigation::dinner, Step::AtTable},
        {Stage::ToEscalator, &case_3_investigation::find_mobile},
        {Stage::ToShops, &case_3_investigation::find_mobile},
        {Stage::ToArcade, &case_3_investigation::find_mobile},
        {Stage::ToCinema, &case_3_investigation::find_mobile, Step::AtCinema},
    };

    // Ends the siren that Patrol::arrive left looping. It has to come before the new sound, which
    // it would otherwise cut off.
    audio().stop_effects();
    play("sfx_complete.mp3");
    arrow_.sprite()->stop_actions();
    ask_to_close();

    const Leg& leg = *std::ranges::find(kLegs, arrow_.stage(), &Leg::stage);
    if (leg.step) kSteps.mark_done(*leg.step);
    // The arrival runs a kBeat later, and dinner and find_mobile choose their place by the stage
    // they find then. Legs that lead to them must therefore leave next empty, or a place would be
    // skipped.
    once(kBeat, leg.arrive);
    if (leg.next) arrow_.set_stage(*leg.next);
}

void case_3_investigation::into_parking(float) {
    AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN();
    show_parking();
}

// Sets the place up without the full-screen call of into_parking. The panel returns here with the
// same four sprites that back_to_mall scaled out.
void case_3_investigation::show_parking() {
    arrow_.put_away();
    patrol_.leave();
    spend(map_.icon());
    background_->set_picture("case_3_parking_bg.png");
    scale_in(panel_with(Icon::CarKey), parking_.front_door_zone, parking_.car);
}

void case_3_investigation::leave_parking() {
    scale_out(parking_.back_door, parking_.front_door, parking_.car);
}

// The patrol is put where its arrival ends, with no drive and no siren. The panel goes out with
// the parcel's icon in place of the car key's, as the parcel was taken in the car park.
void case_3_investigation::take_money(float) {
    background_->set_picture("case_3_mall_BG.jpg");
    patrol_.stand_by();
    scale_out(panel_with(Icon::Parcel));
    leave_parking();
    arrow_.set_stage(Stage::ToMurderScene);
    arrow_.set_pose(GoArrow::kAtMallEntrance);
}

void case_3_investigation::take_money_2(float) {
    walk_on("case_3_murder_bg.jpg", Stage::ToStationer);
    arrow_.set_pose(GoArrow::kAtRightEdge);
    // victim_house scaled the body out. Its picture is changed before it is scaled in, so that the
    // old one does not show again.
    murder_scene_.body->set_picture("case_3_dead-body_line.png");
    patrol_.leave();
    scale_in(murder_scene_.body, panel_with(Icon::Parcel));
}

void case_3_investigation::take_money_3(float) {
    background_->set_picture("case_3_mall-3_BG.jpg");
    scale_in(stationer_.opener);
    scale_out(murder_scene_.body);
    // No stage is set here: cut_parcel_open brings the arrow back with ToRestaurant.
    arrow_.put_away();
}

// One tap, one place: ToRestaurant shows 4-1 and sets ToDiningRoom, the next tap shows 4-2 and
// sets ToTable, and the third shows 4-3. show_table leaves the stage as it is, since the arrow is
// away until locate_murderer sets a new one.
void case_3_investigation::dinner(float) {
    switch (arrow_.stage()) {
        case Stage::ToRestaurant:
            spend(panel_[Icon::Parcel]);
            return walk_on("case_3_mall-4-1.jpg", Stage::ToDiningRoom);
        case Stage::ToDiningRoom:
            return walk_on("case_3_mall-4-2.jpg", Stage::ToTable);
        case Stage::ToTable:
            return show_table();
        default:
            return;
    }
}

void case_3_investigation::show_table() {
    background_->set_picture("case_3_mall-4-3.jpg");
    arrow_.put_away();
    scale_in(restaurant_.phone);
    restaurant_.glass->set_scale(1.3f);
}

void case_3_investigation::leave_table() {
    spend(panel_[Icon::Phone]);
}

// Works like dinner, with four places. Only the first leg leaves the table, so the phone's icon is
// spent once on the way.
void case_3_investigation::find_mobile(float) {
    switch (arrow_.stage()) {
        case Stage::ToEscalator:
            leave_table();
            return walk_on("case_3_mall-5-1.jpg", Stage::ToShops);
        case Stage::ToShops:
            return walk_on("case_3_mall-5-2.jpg", Stage::ToArcade);
        case Stage::ToArcade:
            return walk_on("case_3_mall-5-3.jpg", Stage::ToCinema);
        case Stage::ToCinema:
            return show_cinema();
        default:
            return;
    }
}

void case_3_investigation::show_cinema() {
    background_->set_picture("case_3_mall-5-4.jpg");
    arrow_.put_away();
    scale_in(cinema_.phone);
}

// The stage given is where the next tap leads, not the place being shown: 5-1 is shown with
// ToShops.
void case_3_investigation::walk_on(std::string_view background, Stage next) {
    background_->set_picture(background);
    arrow_.set_stage(next);
    arrow_.beckon();
}

// The bar, the knife and the card are in each group, and the caller names the fourth. Scaling out
// must name the icon that was scaled in, or that icon stays behind without its bar.
std::array<Sprite*, 4> case_3_investigation::panel_with(Icon icon) const {
    return {panel_bar_, panel_[Icon::Knife], panel_[Icon::Card], panel_[icon]};
}

}  // namespace quill
