/*
 * Builds the laptop's close-up and takes it from off, through asking for a code, to unlocked, with
 * power_ deciding what the screen shows. add must come first, since the rest use its sprites and
 * the code box. switch_on and unlock change the state; show_screen and hide_screen leave it alone,
 * so a reopened close-up picks up where it stood. The code box judges the code, and calling unlock
 * is left to the owner.
 */
#include "case2/investigation/laptop.h"

#include "common/codes.h"

namespace quill::case2 {
namespace {

constexpr int kOnLaptopZ = 2;

constexpr CodeBox::Design kCodeBox{
    .size = {80, 40},
    .background = "case_2_lp_pass_item_1.png",
    .font_size = 30,
    .max_length = 4,
    .parked_at = {5514, 473},
    .z = kOnLaptopZ,
    .answers = {&codes::kLaptop, 1},
};

constexpr Vec2 kBoxWhenSwitchedOn{500, 473};
constexpr Vec2 kBoxWhenReopened{514, 473};
constexpr Vec2 kCodePictures[] = {{512, 513}, {557, 473}, {562, 474}};

}  // namespace

void Laptop::add(Node& parent, EvidenceMatch& evidence, std::function<void()> on_code_entered) {
    const auto on_laptop = [&parent](std::string_view picture, Vec2 at) {
        return add_scaled_out(parent, picture, at, kOnLaptopZ);
    };
    backdrop_ = add_scaled_out(parent, "case_2_lp_pop_bg.png", {512, 434});
    make_frames(backdrop_);
    laptop_ = on_laptop("case_2_laptop.png", {509, 444});
    power_button_ = on_laptop("case_2_lp_button.png", {721, 340});
    screen_ = on_laptop("case_2_pass_bg.png", {507, 502});
    folder = on_laptop("case_2_folder.png", {730, 621});
    first_suspect = on_laptop("case_2_criminal_1_pic.png", {348, 602});
    second_suspect = on_laptop("case_2_criminal_2_pic.png", {442, 601});
    // Spent until close_large_image arms it.
    spend(second_suspect);
    first_suspect_large = on_laptop("case_2_final_img_1.png", {507, 502});
    second_suspect_large = on_laptop("case_2_final_img_2.png", {507, 502});
    evidence.add_spots(parent);
    code_box_.emplace(parent, kCodeBox, std::move(on_code_entered));
    // These are pictures 2 to 4, as number 1 is the code box's own background. The one at index 1
    // is handed out as submit_button.
    for (std::size_t i = 0; i < code_pictures_.size(); ++i) {
        code_pictures_[i] =
            on_laptop(numbered("case_2_lp_pass_item_%d.png", static_cast<int>(i) + 2), kCodePictures[i]);
    }
}

void Laptop::show_screen() {
    if (power_ == Power::Off) return;
    scale_in(screen_);
    // Once unlocked, the screen comes back alone, without the code pictures or the box.
    if (power_ == Power::AskingForCode) {
        scale_in(code_pictures_);
        code_box_->show_at(kBoxWhenReopened);
    }
}

void Laptop::hide_screen() {
    scale_out(screen_, code_pictures_);
    code_box_->park();
}

void Laptop::switch_on() {
    power_ = Power::AskingForCode;
    press_power_button();
    scale_in(screen_, code_pictures_);
    code_box_->show_at(kBoxWhenSwitchedOn);
}

void Laptop::press_power_button() const {
    spend(power_button_);
    power_button_->set_picture("case_2_lp_button_2.png");
}

// Also on a return, when the laptop was switched on in an earlier visit: pressed again, it would ask for the code anew.
void Laptop::unlock() {
    power_ = Power::Unlocked;
    press_power_button();
    code_box_->park();
    scale_out(code_pictures_);
    screen_->set_picture("case_2_pass_bg_3.png");
    // A relative move, from {507, 502} to {504, 512}; a second call would shift the screen again.
    screen_->set_position(screen_->position() + Vec2{-3, 10});
}

}  // namespace quill::case2
