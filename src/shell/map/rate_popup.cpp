#include "shell/map/rate_popup.h"

#include "common/progress.h"
#include "engine/label.h"
#include "shell/bridge/admob_helper.h"
#include "shell/run_state.h"

namespace quill {

Rate_Us_Popup_screen::Rate_Us_Popup_screen() : Screen(window_habits(TouchSpace::Window, /*scaling_time=*/0)) {}

void Rate_Us_Popup_screen::set_up() {
    using Self = Rate_Us_Popup_screen;
    const auto button = [this](std::string_view picture, Vec2 at, void (Self::*callback)(MenuItem&)) {
        return add_button(*this, picture, at, std::bind_front(callback, this));
    };

    TouchOn();
    Menu* shield = button("black_bg.png", kCentre, &Self::Button_TouchMethod).menu;
    Sprite* board = add_sprite(*this, "rate_popup.png", kCentre);
    Node* first_line = add_line("To Unlock This View", {512, 505.857361f});
    Node* second_line = add_line("Rate This Game", {512, 450});
    MenuItem* rate = button("Setting_Rate-Us.png", {400.14389f, 321.198425f}, &Self::rate_TouchMethod).item;
    MenuItem* close = button("PopUp_Close.png", {593, 321.198425f}, &Self::cancel_TouchMethod).item;
    set_scale_of(0.9f, rate, close);
    rate->run(pulse(0.85f, 0.9f, 0.8f));
    parts_ = {shield, board, first_line, second_line, rate, close};
}

Node* Rate_Us_Popup_screen::add_line(std::string text, Vec2 at) {
    Label* line = add(std::make_unique<Label>(std::move(text), Font{"Marker Felt.ttf", 40}, kWhite));
    line->set_position(at);
    return line;
}

void Rate_Us_Popup_screen::back_key() {
    debug_log("You pressed back button");
    go_to(Route::CaseMap);
}

void Rate_Us_Popup_screen::rate_TouchMethod(MenuItem&) {
    play("click.mp3");
    AdmobHelper::rateUs();
    chack_lock = &store();
    write_flushed(keys::kRated, kHasRated);
    get_rateus_item = RateGate::Open;
    put_away();
}

void Rate_Us_Popup_screen::cancel_TouchMethod(MenuItem&) {
    play("click_3.mp3");
    put_away();
}

void Rate_Us_Popup_screen::put_away() {
    for (Node* part : parts_) park(part, {2000, 2000});
}

}  // namespace quill
