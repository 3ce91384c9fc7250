#pragma once

#include <string_view>

#include "engine/transition.h"

namespace quill {

/// Hears of the engine's doings that never reach the platform. For tools.
class Observer {
public:
    virtual ~Observer() = default;

    /// With the transition that brings the scene in: a cut when there is none, or nothing to change from.
    virtual void scene_started(std::string_view /*name*/, const Transition& /*transition*/) {}
    virtual void key_written(std::string_view /*key*/, int /*value*/) {}
    virtual void input_switched(bool /*delivered*/) {}
};

}  // namespace quill
