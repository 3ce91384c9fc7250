#pragma once

#include <string_view>
#include <vector>

#include "engine/backend/device.h"
#include "engine/node.h"
#include "engine/observer.h"

namespace quill {

class TextBox;

/// Delivers the finger and the keys to the running scene. One switch turns all of it on or off.
class Input {
public:
    Input(Device& device, Observer& observer) : device_(device), observer_(observer) {}

    /// A touch that is under way when input goes off is dropped for good.
    void set_enabled(bool enabled);
    [[nodiscard]] bool is_delivered() const { return enabled_ && !held_; }

    // From the platform. Points are in design units.
    void touch_began(Vec2 at);
    void touch_moved(Vec2 at);
    void touch_ended(Vec2 at);
    void touch_cancelled();
    /// While a text box has the keyboard, the back key only takes it away.
    void key_released(Key key);
    void text_typed(std::string_view text);
    void backspace_pressed();
    void enter_pressed();

    /// Null takes the keyboard away.
    void give_keyboard_to(TextBox* box);

    // From the director.
    void set_scene(Node* scene);
    /// Holds all input back, whatever the switch says.
    void set_held(bool held);
    /// Takes the keyboard from a box that was parked or scaled out.
    void check_keyboard();

private:
    void update(bool& setting, bool value);
    void drop_touch();
    [[nodiscard]] std::vector<Node*> topmost_first() const;

    Device& device_;
    Observer& observer_;
    Node* scene_ = nullptr;
    bool enabled_ = true;
    bool held_ = false;
    bool touching_ = false;
    std::vector<Node*> followers_;  ///< those that claimed the touch under way
    TextBox* editing_ = nullptr;
};

}  // namespace quill
