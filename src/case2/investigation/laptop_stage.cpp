/*
 * Pairs changes of the laptop's pictures with their sounds and their steps in kSteps, from
 * switching on to choosing the second suspect. Code, folder, first suspect and second suspect
 * follow in turn, and the last opens the way to the evidence. show_folder and show_second_suspect
 * touch neither sound nor step, so they can also set up a state reached before.
 */
#include "case2/investigation/case_2_investigation.h"

namespace quill {

using namespace case2;

namespace {

constexpr Vec2 kRaised{0, 10};
constexpr float kLargeImageClose = 0.5f;

}  // namespace

void case_2_investigation::switch_on_laptop() {
    play("select.mp3");
    laptop_.switch_on();
}

// On a wrong code check_code has wiped the box, and the laptop goes on asking.
void case_2_investigation::submit_code() {
    if (!laptop_.check_code()) return;
    kSteps.mark_done(Step::LaptopUnlocked);
    play("sfx_complete.mp3");
    laptop_.unlock();
    scale_out(torn_note_.note_icon());
}

// The Done key: the same, without a sound.
void case_2_investigation::unlock_laptop() {
    kSteps.mark_done(Step::LaptopUnlocked);
    laptop_.unlock();
    scale_out(torn_note_.note_icon());
}

void case_2_investigation::open_folder() {
    kSteps.mark_done(Step::FolderOpened);
    play("click_3.mp3");
    show_folder();
}

void case_2_investigation::show_folder() {
    laptop_.screen()->set_picture("case_2_open_folder_dp.png");
    scale_out(laptop_.folder);
    scale_in(laptop_.first_suspect, laptop_.second_suspect);
}

void case_2_investigation::look_at_first_suspect() {
    play("select_itemicon1.mp3");
    // Spent at the first tap because the raise below is relative: {507, 502} becomes {507, 512},
    // and a second tap would lift the picture again.
    spend(laptop_.first_suspect);
    Sprite* large = laptop_.first_suspect_large;
    scale_in(large);
    large->set_position(large->position() + kRaised);
    large_image_close_->set_scale(kLargeImageClose);
}

// Only once the first suspect has been seen can the second be chosen.
void case_2_investigation::close_large_image() {
    play("select_itemicon1.mp3");
    laptop_.first_suspect_large->run(scale_to(0.01f, 0));
    arm(laptop_.second_suspect);
    spend(laptop_.first_suspect);
    scale_out(large_image_close_, locker_.photo());
}

void case_2_investigation::choose_second_suspect() {
    play("select_itemicon1.mp3");
    kSteps.mark_done(Step::SuspectChosen);
    show_second_suspect();
}

/// The evidence can now be laid on the picture.
void case_2_investigation::show_second_suspect() {
    spend(laptop_.first_suspect, laptop_.second_suspect);
    Sprite* large = laptop_.second_suspect_large;
    scale_in(large);
    large->set_position(large->position() + kRaised);
    scale_in(evidence_.spots());
    // From here on touch_moved lets evidence be dragged.
    laptop_.suspect_chosen = true;
}

}  // namespace quill
