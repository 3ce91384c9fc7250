#pragma once

#include <string_view>

namespace quill {

/// Hears of the engine's doings that never reach the platform. For tools.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void scene_started(std::string_view /*name*/) {}
    virtual void key_written(std::string_view /*key*/, int /*value*/) {}
    virtual void input_switched(bool /*delivered*/) {}
};

}  // namespace quill
