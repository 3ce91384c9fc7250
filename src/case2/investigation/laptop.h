#pragma once

#include <functional>
#include <optional>

#include "case2/investigation/evidence.h"
#include "common/investigation/code_box.h"

namespace quill::case2 {

/// The laptop's close-up: switched on, it asks for a code; unlocked, it reads the pen drive, whose folder holds the
/// photos of two suspects.
class Laptop {
public:
    enum class Power { Off, AskingForCode, Unlocked };

    /// Adds the close-up's pictures, scaled out, with the evidence spots that lie on the second suspect's picture.
    /// `on_code_entered` runs when the Done key is pressed on the right code.
    void add(Node& parent, EvidenceMatch& evidence, std::function<void()> on_code_entered);

    /// What the close-up always shows.
    [[nodiscard]] std::vector<Node*> frame() const { return {laptop_, power_button_, backdrop_}; }
    /// What it shows of the screen, by how far the player has got.
    void show_screen();
    void hide_screen();

    [[nodiscard]] Sprite* power_button() const { return power_button_; }
    [[nodiscard]] Sprite* submit_button() const { return code_pictures_[1]; }
    [[nodiscard]] Power power() const { return power_; }
    [[nodiscard]] bool is_unlocked() const { return power_ == Power::Unlocked; }

    void switch_on();
    /// Whether the box holds the code. A wrong one is wiped.
    bool check_code() { return code_box_->check(); }
    void unlock();

    // The screen once it is unlocked.
    [[nodiscard]] Sprite* screen() const { return screen_; }
    Sprite* folder = nullptr;
    Sprite* first_suspect = nullptr;
    Sprite* second_suspect = nullptr;
    Sprite* first_suspect_large = nullptr;
    Sprite* second_suspect_large = nullptr;
    /// The second suspect's picture is up, and the evidence can be put on it.
    bool suspect_chosen = false;

private:
    void press_power_button() const;

    Sprite* backdrop_ = nullptr;
    Sprite* laptop_ = nullptr;
    Sprite* power_button_ = nullptr;
    Sprite* screen_ = nullptr;
    std::optional<CodeBox> code_box_;
    std::array<Sprite*, 3> code_pictures_{};
    Power power_ = Power::Off;
};

}  // namespace quill::case2
