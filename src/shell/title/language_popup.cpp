#include "shell/title/language_popup.h"

#include "common/routes.h"
#include "common/sound.h"
#include "shell/title/language.h"

namespace quill {
namespace {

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
    MenuItem* shield = add_tap_button("black_bg.png", kCentre, [] {}).item;
    const Vec2 middle = Rect::of(shield->size()).centre();
    add_sprite(*shield, "popup.png", middle - Vec2{500, 0})->run(move_to(1, middle));
}

void LanguageSelection::add_close_button() {
    Menu* menu = add_tap_button("PopUp_Close.png", {-815, 725}, [this] { park(this, {564654592.f, 56456456.f}); }).menu;
    menu->set_visible(false);
    menu->run(sequence(move_to(1, {815, 725}), wait(1), show()));
}

void LanguageSelection::add_language_button(int language) {
    const auto choose = [language] {
        pick_language(language);
        go_to(Route::Title);
    };
    MenuItem* button = add_tap_button(numbered("Language_%d.png", language), kGrid[language - 1], choose).item;
    button->set_scale(0.6f);
    button->set_visible(false);
    button->run(sequence(wait(1), show()));
    button->run(pulse(0.6f, 0.5f, 1));
}

Button LanguageSelection::add_tap_button(std::string_view picture, Vec2 at, std::function<void()> act) {
    return add_button(*this, picture, at, [act = std::move(act)](MenuItem&) {
        play("Tap.mp3");
        act();
    });
}

}  // namespace quill
