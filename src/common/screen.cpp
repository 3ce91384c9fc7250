/*
 * Runs the start-up, touch handling and banner scaling that screens share. After init has built
 * the content, a timer starts getscale_method, which asks for the banner's scale each frame until
 * scale_view is no longer 1; view_scale then shrinks the screen. Touches pass through touch_point
 * before they reach the virtual handlers.
 */
#include "common/screen.h"

#include "shell/bridge/admob_helper.h"

namespace quill {
namespace {

constexpr float kBannerTouchCorrection = 40;
constexpr float kHighestCorrectedTouch = 1024;

// A scale_view of 1 stands for no answer yet, so a banner that needs no shrinking looks the same
// as an unknown one.
bool banner_is_known() {
    return scale_view != 1;
}

}  // namespace

bool Screen::init() {
    if (!Layer::init()) return false;
    // The anchor is the middle of the top edge, so that edge stays put while the height shrinks.
    set_anchor({0.5f, 1});
    Enable_Keyback();
    set_up();
    once(habits_.banner_wait, &Screen::delay_5_second);
    return true;
}

void Screen::TouchOn(float) {
    input().set_enabled(true);
}

void Screen::TouchOff(float) {
    input().set_enabled(false);
}

void Screen::settouchenable(float) {
    TouchOn();
}

void Screen::pause_input(float seconds) {
    TouchOff();
    once(seconds, &Screen::TouchOn);
}

void Screen::Enable_Keyback() {}

void Screen::close_application() {
    director().end();
}

void Screen::connection_checked(bool succeeded) {
    debug_log(succeeded ? "Internet available" : "No internet connection");
    if (succeeded && banner_is_known()) start_scaling();
}

TouchClaim Screen::on_touch_began(Vec2 at) {
    touch_began(touch_point(at));
    return TouchClaim::Share;
}

void Screen::on_touch_moved(Vec2 at) {
    touch_moved(touch_point(at));
}

void Screen::on_touch_ended(Vec2 at) {
    const Vec2 point = touch_point(at);
    switch (habits_.touch_log) {
        case TouchLog::None:
            break;
        case TouchLog::Plain:
            debug_log("%3.0f,%3.0f", point.x, point.y);
            break;
        case TouchLog::Labelled:
            debug_log("X=%3.0f y=%3.0f", point.x, point.y);
            break;
        case TouchLog::WindowPoint:
            // Logs the raw point, while touch_ended still gets the converted one.
            debug_log("x= %f  y = %f", at.x, at.y);
            break;
    }
    touch_ended(point);
}

void Screen::on_touch_cancelled() {
    if (habits_.logs_cancel) debug_log("touch cancelled");
    touch_cancelled();
}

void Screen::on_key_released(Key key) {
    if (key == Key::Back) back_key();
}

Vec2 Screen::touch_point(Vec2 on_screen) const {
    // If the transform cannot be undone, the point is used as it came.
    if (habits_.touch_space == TouchSpace::Layer) return to_screen().unapply(on_screen).value_or(on_screen);
    const bool corrected = habits_.touch_space == TouchSpace::WindowLessBanner && banner_is_known() &&
                           on_screen.y <= kHighestCorrectedTouch;
    // With a banner, a touch at y 500 counts as 460, while one at 1100 is left alone.
    return corrected ? on_screen - Vec2{0, kBannerTouchCorrection} : on_screen;
}

void Screen::delay_5_second(float) {
    every_frame(&Screen::getscale_method);
}

void Screen::getscale_method(float) {
    if (banner_is_known()) {
        // Stops the polling first, so that scaling is started only once from here.
        unschedule(&Screen::getscale_method);
        start_scaling();
    } else {
        AdmobHelper::getScale_View();
        debug_log("continues call= %f", scale_view);
    }
}

void Screen::start_scaling() {
    debug_log("not zero call= %f", scale_view);
    every_frame(&Screen::view_scale);
}

void Screen::view_scale(float) {
    // Returns while still scheduled, so the test repeats each frame until the vertical scale is
    // exactly 1.
    if (scale().y != 1) return;
    run(scale_to(habits_.scaling_time, 1, scale_view));
    unschedule(&Screen::view_scale);
    debug_log(habits_.scale_log == ScaleLog::Korvit ? "korvit_VIEW_SCALE= %f" : "Velmoth_VIEW_SCALE= %f", scale_view);
}

}  // namespace quill
