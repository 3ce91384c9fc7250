#pragma once

#include <optional>
#include <span>

#include "common/sprites.h"

namespace quill {

/// A row of digit wheels. A wheel starts on 0; its first tap shows 0 again, and each later one the next digit.
class WheelLock {
public:
    WheelLock() = default;
    /// Adds the wheels, scaled out. The pattern gives the picture of each digit.
    WheelLock(Node& parent, std::string_view picture_pattern, std::span<const Vec2> places,
              std::string_view combination);

    [[nodiscard]] const std::vector<Sprite*>& wheels() const { return wheels_; }

    /// Turns the first wheel under the finger, and says which it was.
    std::optional<std::size_t> turn_at(Vec2 point);
    /// True the first time that it is asked with the combination showing.
    bool try_open();

private:
    std::string_view pattern_;
    std::string_view combination_;
    std::vector<Sprite*> wheels_;
    std::vector<int> next_digits_;
    std::string showing_;
    bool open_ = false;
};

}  // namespace quill
