/*
 * Shows the three cases as points on a panning map and opens the one that is tapped, if its point
 * is armed. The rating gate decides whether case 2 opens or puts up the popup. set_up() opens that
 * gate before add_lock() tests it, so the lock is parked as soon as it has been added.
 */
#include "shell/map/case_map.h"

#include "common/progress.h"
#include "shell/bridge/admob_helper.h"
#include "shell/map/rate_popup.h"
#include "shell/run_state.h"

namespace quill {

void LevelScreen::set_up() {
    get_rateus_item = RateGate::Open;  // so nobody is ever made to rate the game
    TouchOn();
    AdmobHelper::AppLovin_FullAd();
    unfold("lvl-bg.png");

    case_points_ = {add_case_point(1, {1277, 493}), add_case_point(2, {440, 369}), add_case_point(3, {1589, 685})};
    next_ = add_scaled_out(map(), "Next-Button.png", {1786, 84});
    next_->run(pulse());
    check_userdefaul();
    add_lock();
}

Sprite* LevelScreen::add_case_point(int case_number, Vec2 at) {
    Sprite* point = add_sprite(map(), numbered("lvl_point_%d.png", case_number), at, 10);
    if (!is_case_open(case_number)) dim(point);
    point->run(pulse());
    return point;
}

void LevelScreen::add_lock() {
    // Stands 51 units above the centre of the second case's point at {440, 369}.
    lock_ = add_sprite(map(), "Level_lock.png", {440, 420}, 150);
    lock_->set_scale(0.85f);
    every_frame(&LevelScreen::lockopen);
    if (get_rateus_item == RateGate::Open) {
        debug_log("if(get_rateus_item==2)");
        remove_lock();
    }
}

void LevelScreen::check_userdefaul() {
    reset_step_flags();
}

void LevelScreen::lockopen(float) {
    debug_log("4.1");
    // Read from the store on every frame, so a rating given while the map is up takes effect
    // without reloading it.
    if (chack_lock->get(keys::kRated) != kHasRated) return;
    debug_log("5");
    get_rateus_item = RateGate::Open;
    remove_lock();
}

void LevelScreen::remove_lock() {
    // Moved and not deleted, because lockopen() goes on running and may pass lock_ here again. The
    // map is 1920 by 768, so this spot lies outside it.
    park(lock_, {2000, 2000});
}

void LevelScreen::map_touched(Vec2 at) {
    if (hits_armed(case_points_[0], at)) return open_case_1();
    if (hits_armed(case_points_[1], at)) return open_case_2();
    if (hits_armed(case_points_[2], at)) return open_case_3();
    if (hits(next_, at)) turn_page();
}

void LevelScreen::open_case_1() {
    write_flushed(keys::kCaseLastOpened, 1);
    play("level_viewtap.mp3");
    go_to(Route::Case1Hub, split_columns(1));
}

void LevelScreen::open_case_2() {
    write_flushed(keys::kCaseLastOpened, 2);
    // The case has been recorded as last opened by now, even if only the popup comes up.
    if (get_rateus_item == RateGate::AskToRate) {
        add(create<Rate_Us_Popup_screen>(), 100);
        return;
    }
    remove_lock();
    go_to(Route::Case2Intro, split_rows(1));
    play("level_viewtap.mp3");
}

void LevelScreen::open_case_3() {
    write_flushed(keys::kCaseLastOpened, 3);
    play("level_viewtap.mp3");
    go_to(Route::Case3Intro, tiles_off(1));
}

void LevelScreen::turn_page() {
    play("level_viewtap.mp3");
    go_to(Route::ComingSoon, slide_in(kFromRight, 1));
}

}  // namespace quill
