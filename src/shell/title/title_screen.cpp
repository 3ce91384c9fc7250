/*
 * Builds the street scene out of looping animations, with the settings panel, the language button
 * and the play button on top. Most of the work is done once in set_up; after that the screen
 * reacts only to a tap on play, the back key and the language button. The effects volume is shared
 * state: it is lowered here for the helicopter and raised again before leaving for the case map.
 * Calls that change it go through a helper that respects the player's sound switch.
 */
#include "shell/title/title_screen.h"

#include "common/investigation/help_button.h"
#include "shell/bridge/admob_helper.h"
#include "shell/run_state.h"
#include "shell/title/language.h"
#include "shell/title/language_popup.h"
#include "shell/title/settings_panel.h"

namespace quill {
namespace {

/// A muted game stays muted.
void set_effects_volume_if_on(float volume) {
    if (Music) audio().set_effects_volume(volume);
}

Action turning_rotors(std::string_view pattern) {
    std::vector<std::string> frames = numbered(pattern, 1, 16);
    // Erasing by value keeps the others in order, so the animation steps from 13 straight to 15.
    std::erase(frames, numbered(pattern, 14));  // there is no such picture
    return forever(animate(frames, 0.05f));
}

/// Across the sky, and back unseen.
Action fly_past(Vec2 from, Vec2 to) {
    // The way back takes a tenth of a second and is hidden. It has to end where the flight began,
    // or the next round of the loop would start from the wrong side.
    return sequence(move_to(8, to), hide(), move_to(0.1f, from), show());
}

}  // namespace

void Mainscreen::set_up() {
    audio().resume_effects();
    // The panel has to be made before the volume is lowered below: its init sets the effects
    // volume to 1 when sound is on, which would undo the 0.3.
    tovi_setting_panel = add(create<Tovi_setting_panel>(), 100);
    tovi_setting_panel->set_position({840, -30});
    play("HeliCopter4.mp3");
    // This turns down every effect, not just the helicopter, so touch_began has to put it back to
    // 1.
    set_effects_volume_if_on(0.3f);

    add_sprite(*this, "main-bg.png", kCentre);
    add_police_car();
    add_title();
    add_helicopters();
    add_sprite(*this, "main-char.png", {202, 386}, 1);
    add_button(*this, "Multi_Button.png", {973, 714}, std::bind_front(&Mainscreen::MultiLang_clicked, this), 500);
    // The range runs downward, so the frames play from 8 to 1 and the sprite starts on the first
    // of them.
    add_sprite(*this, "rain-8.png", kCentre)->run(forever(animate(numbered("rain-%d.png", 8, 1), 0.1f)));
    add_play_button();
    add_parked_help_button(*this, {9.7e8f, 580})->run(pulse(1, 0.8f));
}

void Mainscreen::add_police_car() {
    Sprite* lights = add_sprite(*this, "mainscreen_car_light_1.png", {939, 393});
    lights->run(forever(animate(numbered("mainscreen_car_light_%d.png", 1, 10), 0.05f)));

    constexpr std::string_view kWiper = "mainscreen_car_wiper_anim_%d.png";
    for (const Vec2 pivot : {Vec2{797, 304}, Vec2{870, 303}}) {
        Sprite* wiper = add_sprite(*this, numbered(kWiper, 1), pivot);
        wiper->set_anchor({0, 0});
        // Each wiper rests for 1.5 seconds, then plays its three pictures forward and back again.
        wiper->run(forever(
            sequence(wait(1.5f), animate(numbered(kWiper, 1, 3), 0.2f), animate(numbered(kWiper, 3, 1), 0.2f))));
    }
}

void Mainscreen::add_title() {
    // The language is read only here, so a new choice shows once the screen is built again. The z
    // of 1 keeps the lettering in front of the backing added after it.
    add_sprite(*this, numbered("Language_title_%d.png", title_language()), {640, 641}, 1);
    Sprite* backing = add_sprite(*this, "tital-bg-1.png", {640, 637});
    backing->run(forever(animate(numbered("tital-bg-%d.png", 1, 16), 0.2f)));
}

void Mainscreen::add_helicopters() {
    Sprite* leftward = add_sprite(*this, "helicopter-1.png", {2000, 483});
    // One round lasts 10.1 seconds: 8 across, 0.1 back and 2 of waiting. The other helicopter's
    // round is as long but begins with the wait, so it stays two seconds behind.
    leftward->run(forever(sequence(fly_past(leftward->position(), {-1500, 483}), wait(2))));
    leftward->run(turning_rotors("helicopter-%d.png"));

    Sprite* rightward = add_sprite(*this, "helicopter-right1.png", {-1500, 643}, 1);
    rightward->run(forever(sequence(wait(2), fly_past(rightward->position(), {2000, 643}))));
    rightward->run(turning_rotors("helicopter-right%d.png"));
}

void Mainscreen::add_play_button() {
    constexpr Vec2 kPlace{488, 285};
    play_ring_ = add_sprite(*this, "play_buttton_1.png", kPlace);
    play_ring_->run(forever(rotate_by(1, 90)));
    add_sprite(*this, "play_buttton_2.png", kPlace);
    play_button_ = add_sprite(*this, "play_buttton_3.png", kPlace);
    play_button_->run(pulse(1.2f, 1));
}

void Mainscreen::touch_began(Vec2 at) {
    if (!hits(play_button_, at)) return;
    set_effects_volume_if_on(1);
    // The helicopter is silenced before the play sound starts, since stopping the effects
    // afterwards would cut that off too.
    audio().stop_effects();
    play_ring_->stop_actions();
    play_button_->stop_actions();
    play("play_btn.mp3");
    go_to(Route::CaseMap, horizontal_wipe(1));
}

void Mainscreen::back_key() {
    AdmobHelper::exitDialog();
}

void Mainscreen::MultiLang_clicked(MenuItem&) {
    play("Tap.mp3");
    // A z of 5000 puts the popup above the settings panel at 100 and the language button at 500.
    add(create<LanguageSelection>(), 5000);
}

void Mainscreen::moremethod(float) {
    AdmobHelper::moreGames();
}

}  // namespace quill
