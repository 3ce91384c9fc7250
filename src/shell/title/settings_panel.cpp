/*
 * Stacks five buttons on one spot and slides them out to the left or back when the gear is tapped.
 * A tap on any of them goes through panel_clicked, which locks the whole panel for a second,
 * sounds, and then runs the command bound to that button. The sound switch lives in the global
 * Music, so it outlasts the panel, and each new panel applies it again on being built.
 */
#include "shell/title/settings_panel.h"

#include "common/sound.h"
#include "shell/bridge/admob_helper.h"
#include "shell/run_state.h"

namespace quill {
namespace {

constexpr Vec2 kFanSpacing{-140, 0};

std::string_view sound_picture() {
    return Music ? "Setting_Sound-On.png" : "Setting_Sound-Off.png";
}

/// Off only turns the volumes down: the music plays on unheard.
void apply_sound_switch() {
    audio().set_effects_volume(Music ? 1 : 0);
    audio().set_music_volume(Music ? 0.2f : 0);
}

Action pop() {
    return sequence(bounce(0.5f, 1.2f, 0.3f), scale_to(0.2f, 1));
}

}  // namespace

bool Tovi_setting_panel::init() {
    if (!Layer::init()) return false;

    // All on one spot, the gear last so that it covers the others.
    Menu* rate = add_command("Setting_Rate-Us.png", &Tovi_setting_panel::rate);
    // The picture is chosen from Music as it stands now, so a rebuilt panel shows the switch as it
    // was last left.
    Menu* sound = add_command(sound_picture(), &Tovi_setting_panel::toggle_sound);
    Menu* share = add_command("Setting_Share.png", &Tovi_setting_panel::share);
    Menu* more_games = add_command("Setting_More.png", &Tovi_setting_panel::more_games);
    Menu* gear = add_command("Setting_Setting.png", &Tovi_setting_panel::toggle_fan);
    // The order here sets how far each button travels, not the order of adding above: share was
    // added before more_games but ends up outermost.
    fan_ = {gear, rate, sound, more_games, share};

    apply_sound_switch();
    if (Music) audio().resume_music();
    return true;
}

Menu* Tovi_setting_panel::add_command(std::string_view picture, Command command) {
    // The command is bound in first and the tapped button arrives as the last argument, so every
    // button shares the lock and the sound.
    const auto clicked = std::bind_front(&Tovi_setting_panel::panel_clicked, this, command);
    return add_button(*this, picture, {100, 100}, clicked, 100).menu;
}

void Tovi_setting_panel::panel_clicked(Command command, MenuItem& button) {
    // Locking comes before the command, so no second tap gets in during that second. The lock can
    // end before the fan is at rest: the two outermost buttons take 1.1 and 1.3 seconds.
    panel_desable();
    once(1, &Tovi_setting_panel::panel_enable);
    play("Tap.mp3");
    (this->*command)(button);
}

void Tovi_setting_panel::panel_desable() {
    for (Menu* menu : fan_) menu->set_enabled(false);
}

void Tovi_setting_panel::panel_enable(float) {
    for (Menu* menu : fan_) menu->set_enabled(true);
}

TouchClaim Tovi_setting_panel::touch_began(Vec2 at) {
    touch_point_ = at;
    return TouchClaim::Share;
}

void Tovi_setting_panel::touch_moved(Vec2 at) {
    touch_point_ = at;
}

void Tovi_setting_panel::touch_ended(Vec2 at) {
    touch_point_ = at;
    debug_log("x= %f  y = %f", at.x, at.y);
}

void Tovi_setting_panel::toggle_fan(MenuItem&) {
    fan_is_open_ = !fan_is_open_;
    const Vec2 spacing = fan_is_open_ ? kFanSpacing : kFanSpacing * -1;
    // By a distance, not to a place: the outer buttons may still be under way from the last tap.
    for (float place = 0; Menu * menu : fan_) {
        // The gear, at place 0, moves by nothing. The share button, at place 4, goes 560 to the
        // left in 1.3 seconds, and closing moves it by the exact opposite, which brings it back to
        // where it began.
        menu->run(move_by(0.5f + 0.2f * place, spacing * place, back_out()));
        ++place;
    }
}

void Tovi_setting_panel::rate(MenuItem& button) {
    button.run(pop());
    debug_log("RATE US");
    AdmobHelper::rateUs();
}

void Tovi_setting_panel::toggle_sound(MenuItem& button) {
    button.run(pop());
    Music = !Music;
    // Music must be flipped before this, as both the picture and the volumes are read from it.
    button.set_pictures(sound_picture(), sound_picture());
    apply_sound_switch();
    if (Music) play("Tap.mp3");  // the first one was still muted
}

void Tovi_setting_panel::more_games(MenuItem& button) {
    button.run(pop());
    debug_log("More_games");
    AdmobHelper::moreGames();
}

void Tovi_setting_panel::share(MenuItem& button) {
    play("Tap.mp3");
    button.run(bounce(0.5f, 1, 0.2f));
    AdmobHelper::shareApp();
}

}  // namespace quill
