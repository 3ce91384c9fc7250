#pragma once

#include "common/sprites.h"
#include "engine/layer.h"

namespace quill {

/// The choice of language, over the title screen. It takes every touch until it is closed, but leaves the back key.
class LanguageSelection final : public Layer {
public:
    bool init() override;

    // The popup's own touch members. Touches never reach them: the popup takes taps only through its buttons.
    TouchClaim touch_began(Vec2 at);
    void touch_moved(Vec2 at);
    void touch_ended(Vec2 at);

private:
    void add_board();
    void add_close_button();
    void add_language_button(int language);
    Button add_tagged_button(std::string_view picture, Vec2 at, int tag);
    /// Every button of the popup: it sounds, and then acts on what the button's tag says it is.
    void Button_TouchMethod(MenuItem& sender);
    void take_touch_point(Vec2 on_screen);

    Vec2 touch_point_;  ///< in the popup's own space
};

}  // namespace quill
