#pragma once

#include "common/screen.h"

namespace quill {

/// A screen of a case. The back key gives the case up and returns to the map.
class CaseScreen : public Screen {
protected:
    using Screen::Screen;

    /// For an intro: switches input off, and keeps it off when the transition into the screen ends, until TouchOn.
    void hold_input_past_transition();

    void back_key() final;

private:
    void on_transition_ended() final;

    bool holds_input_ = false;
};

}  // namespace quill
