/*
 * Runs the store room from its first finds to the killer's address. Taps lead from the screwdriver
 * and the photo piece to the arrow, which opens the search, and from there to the letter and the
 * way out. Steps recorded on the way let a later visit restore the finds and the opened search,
 * while the scene's sprites are built first because restoring works on them.
 */
#include "case1/room2/case_1_investigation_2.h"
#include "case1/run_state.h"
#include "common/investigation/flight.h"
#include "common/investigation/item_panel.h"
#include "common/progress.h"

namespace quill {
namespace {

constexpr StepFlags<case1::room2::Step> kSteps{1};
constexpr int kClutterPictures = 5;

}  // namespace

void case_1_investigation_2::add_store_room() {
    background_ = add_sprite(*this, "case_1_bg_2.jpg", kCentre);
    add_panel_bar(*this, "case_1_panal.png");
    spend(add_sprite(*this, "main-pnl_13.png", {106, 52}));  // the cigarette from the study
    screwdriver_.sprite = add_sprite(*this, "case_1_screwdriver.png", {432, 118});
    photo_piece_.sprite = add_sprite(*this, "case_1_image_pices_1.png", {379, 681});
    up_arrow_ = add_scaled_out(*this, "up-arrow.png", {671, 332});
    address_.icon = add_scaled_out(*this, "main-pnl_8.png", {409, 44});

    // Picks one of the pictures 1 to 5.
    const int clutter = 1 + random_source().below(kClutterPictures);
    clutter_ = add_scaled_out(*this, numbered("OTHER_Object_%d.png", clutter), kCentre);
    hidden_objects_ = case1::room2::HiddenObjects(*this);

    address_.in_room = add_scaled_out(*this, "case_1_killer_addres.png", {279, 420});
    // Spent from the start, so the address can be seen among the clutter but not opened.
    // touch_ended arms it once all the objects are found.
    spend(address_.in_room);
    address_.close_up = add_scaled_out(*this, "case_1_killer_addres_popup.png", kCentre);
    make_frames(address_.close_up);  // the open letter lies over the edge of its envelope
    address_.message = add_scaled_out(*this, "case_1_address_found_message.png", {778, 655});
    right_arrow_ = add_scaled_out(*this, "r-arrow.png", {882, 339});
}

void case_1_investigation_2::check_userdefault(float) {
    for (Find* find : {&screwdriver_, &photo_piece_}) {
        if (!kSteps.is_done(find->step)) continue;
        find->taken = true;
        // A restored find is put straight into its slot, without the flight, sound or pause of a
        // fresh take.
        find->sprite->set_position(find->slot);
        find->sprite->set_scale(find->scale_in_panel);
    }
    if (kSteps.is_done(Step::SearchOpened)) show_search();
}

// The tap that opens the search claims the touch: the things it brings into view under the finger were never seen, so
// that tap finds none of them.
bool case_1_investigation_2::tap_store_room(Vec2 at) {
    // The taken flag is tested first because the sprite itself stays on in the panel, where it
    // could still be hit.
    if (!screwdriver_.taken && hits(screwdriver_.sprite, at)) {
        take(screwdriver_);
    } else if (!photo_piece_.taken && hits(photo_piece_.sprite, at)) {
        take(photo_piece_);
    } else if (hits(up_arrow_, at)) {
        open_search();
        return true;
    } else if (reaches_armed(address_.in_room, at)) {
        read_address();
    } else if (hits(address_.close_up, at)) {
        take_address();
    } else if (hits(right_arrow_, at)) {
        leave_with_address();
    }
    return false;
}

void case_1_investigation_2::take(Find& find) {
    pause_input(3);
    play("click_3.mp3");
    find.sprite->run(fly_to(find.slot, {.peak = 2, .settled = 2, .travel_time = 2, .arrives_at = find.scale_in_panel}));
    // Set as the flight starts, not when it lands, so the find already counts as taken while it is
    // moving.
    find.taken = true;
    kSteps.mark_done(find.step);
}

void case_1_investigation_2::open_search() {
    play("click_3.mp3");
    kSteps.mark_done(Step::SearchOpened);
    // Shared with check_userdefault, which shows the search again without the sound or a new step.
    show_search();
}

void case_1_investigation_2::show_search() {
    // The pulse has to end first, or it could go on scaling the arrow after it is hidden.
    up_arrow_->stop_actions();
    spend(up_arrow_);
    scale_out(up_arrow_);
    background_->set_picture("case_1_2_hidden_bg.jpg");
    hidden_objects_.show();
    scale_in(clutter_, address_.in_room);
}

void case_1_investigation_2::read_address() {
    pause_input(2);
    play("click_3.mp3");
    address_.close_up->run(scale_to(1, 1));
}

void case_1_investigation_2::take_address() {
    pause_input(2);
    play("click_3.mp3");
    address_.close_up->run(sequence(glide_to(2, address_.icon->position(), 0.2f), hide(), scale_to(0.01f, 0)));
    // The wait of 1.9 s and the growth of 0.1 s end together with the 2 s glide, so the icon takes
    // over from the letter. The message follows at 2.5 s and the voice at 3 s.
    address_.icon->run(scale_after(1.9f, 1, 0.1f));
    address_.message->run(scale_after(2.5f, 1, 0.5f));
    once(3, &case_1_investigation_2::talk_msg);
}

void case_1_investigation_2::talk_msg(float) {
    play("good,alina adress found_2.mp3");
    // Another 3 s pass before the arrow starts to grow, about 6 s after the letter was tapped.
    right_arrow_->run(scale_after(3, 1, 1));
}

void case_1_investigation_2::leave_with_address() {
    // The stage is set before the screen changes, so that the next screen starts from the new one.
    case_1_count_step = Case1Stage::Room2Done;
    play("click_3.mp3");
    go_to(Route::Case1Hub, tile_fade(1));
}

}  // namespace quill
