/*
 * Lays a walkthrough's pages out on one strip and turns them by sliding the strip a screen's width
 * at a time. page_ counts from 1, and flip() does no range check of its own: it relies on
 * hits_armed refusing the button that dim_buttons_at_ends() has dimmed.
 */
#include "shell/help/book.h"

#include "shell/bridge/admob_helper.h"

namespace quill {
namespace {

constexpr int kOverThePages = 100;

Vec2 width_of(int pages) {
    return {kDesignSize.width * static_cast<float>(pages), 0};
}

}  // namespace

void Book::set_up() {
    TouchOn();
    add_sprite(*this, "main-BG_giude.png", kCentre);
    strip_ = add(std::make_unique<ColorLayer>(kTransparent, Size{width_of(edition_.pages).x, kDesignSize.height}));
    for (int page = 1; page <= edition_.pages; ++page) {
        // Page 1 stands at the centre of the screen and page 3 two widths to its right.
        add_sprite(*strip_, numbered(edition_.page_pattern, page), kCentre + width_of(page - 1));
    }

    next_ = add_sprite(*this, "Next-Button.png", {924, 384}, kOverThePages);
    menu_ = add_sprite(*this, "Setting_Menu.png", edition_.menu_button, kOverThePages);
    menu_->run(pulse(0.7f, 0.8f));
    previous_ = add_sprite(*this, "Setting_Previous.png", {100, 384}, kOverThePages);
    dim_buttons_at_ends();
}

void Book::touch_began(Vec2 at) {
    if (hits_armed(next_, at)) return flip(next_, +1);
    if (hits_armed(previous_, at)) return flip(previous_, -1);
    if (hits(menu_, at)) {
        play("pant select.mp3");
        leave(slide_in(kFromTop, 1));
    }
}

void Book::back_key() {
    TouchOff();
    leave(fade(1));
}

void Book::flip(Sprite* button, int pages_on) {
    page_ += pages_on;
    dim_buttons_at_ends();
    // Lasts as long as the slide. The slide is relative, so a second one begun halfway would leave
    // the strip between two pages.
    pause_input(1);
    play("Tap.mp3");
    button->run(press_bounce());
    strip_->run(move_by(1, width_of(-pages_on), elastic_in(1)));
}

void Book::dim_buttons_at_ends() {
    previous_->set_opacity(page_ > 1 ? kArmed : kDimmed);
    next_->set_opacity(page_ < edition_.pages ? kArmed : kDimmed);
}

void Book::leave(const Transition& transition) {
    go_to(Route::Help, transition);
    AdmobHelper::AppLovin_FullAd();
}

}  // namespace quill
