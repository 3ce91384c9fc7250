/*
 * Turns digit wheels by tap and compares the digits on show, as text, with the combination.
 */
#include "common/investigation/wheel_lock.h"

namespace quill {

// The pattern and the combination are kept as views, so their text must outlive the lock.
WheelLock::WheelLock(Node& parent, std::string_view picture_pattern, std::span<const Vec2> places,
                     std::string_view combination)
    : pattern_(picture_pattern), combination_(combination), next_digits_(places.size()), showing_(places.size(), '0') {
    for (const Vec2 place : places) wheels_.push_back(add_scaled_out(parent, numbered(pattern_, 0), place));
}

std::optional<std::size_t> WheelLock::turn_at(Vec2 point) {
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (!reaches(wheels_[i], point)) continue;
        const int digit = next_digits_[i];
        wheels_[i]->set_picture(numbered(pattern_, digit));
        showing_[i] = static_cast<char>('0' + digit);
        // The stored digit is the one for the next tap: after 9 is shown, (9 + 1) % 10 gives 0.
        next_digits_[i] = (digit + 1) % 10;
        return i;
    }
    return std::nullopt;
}

bool WheelLock::try_open() {
    if (open_ || showing_ != combination_) return false;
    open_ = true;
    return true;
}

}  // namespace quill
