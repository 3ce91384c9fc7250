/*
 * Builds the popup that ends a case at scale 0 and brings it in when open is called. Its buttons
 * lead to the help screen, the case map or a video ad; the last two also start a one-shot timer
 * that finishes the job.
 */
#include "common/investigation/level_complete_popup.h"

#include "common/investigation/help_button.h"
#include "common/routes.h"
#include "common/sound.h"
#include "shell/bridge/admob_helper.h"

namespace quill {

LevelCompletePopup* LevelCompletePopup::add_to(Node& screen, const Design& design) {
    constexpr int kAboveEverything = 100;
    return screen.add(std::make_unique<LevelCompletePopup>(design), kAboveEverything);
}

LevelCompletePopup::LevelCompletePopup(const Design& design) : ColorLayer(kTransparent, kDesignSize), design_(design) {
    const auto add_item = [this](std::string_view picture, Vec2 at, void (LevelCompletePopup::*callback)(MenuItem&)) {
        return add_button(*this, picture, at, std::bind_front(callback, this)).item;
    };
    // The backdrop's callback does nothing. It stays out of items_, so it grows with the popup
    // itself and not with the buttons.
    dim(add_item("black_bg.png", kCentre, &LevelCompletePopup::level_bg));
    board_ = add_scaled_out(*this, "level_popup.png", kCentre);
    // The walkthrough button waits at the design's x, which by default is far beyond the 1024-wide
    // screen.
    items_ = {
        add_item("Level-completed.png", {512, 594}, &LevelCompletePopup::level_bg),
        add_item("walkthrough-btn.png", {design.walkthrough_parked_x, 250}, &LevelCompletePopup::level_walk_through),
        add_item("Setting_Menu.png", {412, 414}, &LevelCompletePopup::level_clicked),
        add_item("Setting_Video-Ads.png", {612, 414}, &LevelCompletePopup::level_video),
    };
    scale_out(this, items_);
}

void LevelCompletePopup::open() {
    scale_in(this);
    board_->run(scale_to(0.5f, 1));
    // The wait of 0.49 s and the 0.01 s pop end at 0.5 s, just as the board reaches full size.
    for (MenuItem* item : items_) item->run(scale_after(0.49f, 1));
}

void LevelCompletePopup::level_walk_through(MenuItem&) {
    open_help();
}

void LevelCompletePopup::level_clicked(MenuItem& button) {
    play(design_.menu_sound);
    button.run(press_bounce());
    // The press bounce takes 0.6 s, so it is over before the scene changes.
    once(1, &LevelCompletePopup::level_delay);
}

void LevelCompletePopup::level_delay(float) {
    go_to(Route::CaseMap, design_.to_case_map);
}

void LevelCompletePopup::level_video(MenuItem& button) {
    play("Tap.mp3");
    button.run(press_bounce());
    AdmobHelper::showVideo();
    input().set_enabled(false);
    once(0.8f, &LevelCompletePopup::TouchOn);
}

void LevelCompletePopup::TouchOn(float) {
    input().set_enabled(true);
}

}  // namespace quill
