#pragma once

#include <array>

#include "common/sprites.h"
#include "engine/layer.h"

namespace quill {

/// The title screen's gear, and the four buttons that fan out from under it.
class Tovi_setting_panel final : public Layer {
public:
    bool init() override;

    // The panel's own touch members. Touches never reach them: the panel takes taps only through its buttons.
    TouchClaim touch_began(Vec2 at);
    void touch_moved(Vec2 at);
    void touch_ended(Vec2 at);

private:
    using Command = void (Tovi_setting_panel::*)(MenuItem& button);

    Menu* add_command(std::string_view picture, Command command);
    void panel_clicked(Command command, MenuItem& button);
    void panel_desable();
    void panel_enable(float);

    void toggle_fan(MenuItem&);
    void rate(MenuItem& button);
    void toggle_sound(MenuItem& button);
    void more_games(MenuItem& button);
    void share(MenuItem& button);

    std::array<Menu*, 5> fan_{};  ///< from the gear outward
    bool fan_is_open_ = false;
    /// On the screen, origin bottom left: the engine hands touches over in these units, so the panel keeps the point
    /// as it comes, where the language popup goes on into its own space.
    Vec2 touch_point_;
};

}  // namespace quill
