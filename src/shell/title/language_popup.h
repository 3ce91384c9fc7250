#pragma once

#include "common/sprites.h"
#include "engine/layer.h"

namespace quill {

/// The choice of language, over the title screen. It takes every touch until it is closed, but leaves the back key.
class LanguageSelection final : public Layer {
public:
    bool init() override;

private:
    void add_board();
    void add_close_button();
    void add_language_button(int language);
    Button add_tagged_button(std::string_view picture, Vec2 at, int tag);
    /// Every button of the popup: it sounds, and then acts on what the button's tag says it is.
    void Button_TouchMethod(MenuItem& sender);
};

}  // namespace quill
