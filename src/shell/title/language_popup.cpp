/*
 * Lays a shield, a sliding board, a close button and a grid of language buttons over the title
 * screen. They are all made by one helper that gives them the same handler and a tag, and the tag
 * alone tells the handler what was tapped. Picking a language stores it and opens the title route
 * again, so that the title is rebuilt with the new picture.
 */
#include "shell/title/language_popup.h"

#include "common/routes.h"
#include "common/sound.h"
#include "shell/title/language.h"

namespace quill {
namespace {

// The tags of the buttons. A language button's is its language's number less one.
constexpr int kShield = 1000;
// This and the shield's tag must stay outside 0 to 10, which the language buttons use.
constexpr int kClose = 420;

// Indexed by the language's number less one: Korean, 9, takes entry 8, at {710, 340}.
constexpr Vec2 kGrid[kLanguages] = {
    {310, 650}, {510, 650}, {710, 650},  //
    {310, 510}, {510, 510}, {710, 510},  //
    {310, 340}, {510, 340}, {710, 340},  //
    {310, 180}, {510, 180},
};

}  // namespace

bool LanguageSelection::init() {
    if (!Layer::init()) return false;
    set_anchor({0.5f, 1});
    input().set_enabled(true);

    add_board();
    add_close_button();
    for (int language = 1; language <= kLanguages; ++language) add_language_button(language);
    return true;
}

void LanguageSelection::add_board() {
    // The board is the shield's child, so its place is worked out from the shield's own size. It
    // starts 500 to the left and slides in within a second.
    MenuItem* shield = add_tagged_button("black_bg.png", kCentre, kShield).item;
    const Vec2 middle = Rect::of(shield->size()).centre();
    add_sprite(*shield, "popup.png", middle - Vec2{500, 0})->run(move_to(1, middle));
}

void LanguageSelection::add_close_button() {
    Menu* menu = add_tagged_button("PopUp_Close.png", {-815, 725}, kClose).menu;
    menu->set_visible(false);
    // The close button appears after two seconds, one for the move and one for the wait, a second
    // later than the languages.
    menu->run(sequence(move_to(1, {815, 725}), wait(1), show()));
}

void LanguageSelection::add_language_button(int language) {
    MenuItem* button = add_tagged_button(numbered("Language_%d.png", language), kGrid[language - 1], language - 1).item;
    button->set_scale(0.6f);
    button->set_visible(false);
    button->run(sequence(wait(1), show()));
    button->run(pulse(0.6f, 0.5f, 1));
}

Button LanguageSelection::add_tagged_button(std::string_view picture, Vec2 at, int tag) {
    const Button button = add_button(*this, picture, at, std::bind_front(&LanguageSelection::Button_TouchMethod, this));
    button.item->set_tag(tag);
    return button;
}

TouchClaim LanguageSelection::touch_began(Vec2 at) {
    take_touch_point(at);
    return TouchClaim::Share;
}

void LanguageSelection::touch_moved(Vec2 at) {
    take_touch_point(at);
}

void LanguageSelection::touch_ended(Vec2 at) {
    take_touch_point(at);
    debug_log("x= %f  y = %f", at.x, at.y);
}

void LanguageSelection::take_touch_point(Vec2 on_screen) {
    // If the transform yields no point, the screen point is kept as it came.
    touch_point_ = to_screen().unapply(on_screen).value_or(on_screen);
}

// The shield's tag, 1000, fits neither branch, so a tap on it sounds and does nothing more.
void LanguageSelection::Button_TouchMethod(MenuItem& sender) {
    play("Tap.mp3");
    if (sender.tag() == kClose) {
        // Out of sight and out of reach, but still there: the title screen keeps every popup it was given.
        park(this, {564654592.f, 56456456.f});
    } else if (sender.tag() >= 0 && sender.tag() < kLanguages) {
        // Tag 3 becomes language 4. It has to be stored before the title opens, because the title
        // reads it while it is being set up.
        pick_language(sender.tag() + 1);
        go_to(Route::Title);
    }
}

}  // namespace quill
