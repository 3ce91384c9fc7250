#pragma once

#include "common/sprites.h"
#include "engine/layer.h"
#include "engine/transition.h"

namespace quill {

/// The end of a case. It is built with its screen, scaled out, and once open it stays and takes every touch.
class LevelCompletePopup final : public ColorLayer {
public:
    /// What differs from case to case.
    struct Design {
        std::string_view menu_sound;
        Transition to_case_map;
        float walkthrough_parked_x = 5120000;
    };

    static LevelCompletePopup* add_to(Node& screen, const Design& design);
    explicit LevelCompletePopup(const Design& design);

    /// Only shows it. The ad, the unlocking of the next case and the input are the screen's business.
    void open();

private:
    void level_bg(MenuItem&) {}
    void level_walk_through(MenuItem&);
    void level_clicked(MenuItem& button);
    void level_delay(float);
    void level_video(MenuItem& button);
    void TouchOn(float);

    Design design_;
    Sprite* board_ = nullptr;
    std::vector<MenuItem*> items_;
};

}  // namespace quill
