#pragma once

#include <chrono>

#include "engine/clock.h"

namespace quill {

/// Turns the time of the wall clock into the game's fixed steps, whatever the display's rate.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit StepPacer(Clock::time_point start) : next_step_(start) {}

    /// The steps that have fallen due by now. Time lost to a stall is dropped, not caught up: the player did not see
    /// it pass.
    int steps_due(Clock::time_point now) {
        if (now - next_step_ > kLongestCatchUp) next_step_ = now;
        int steps = 0;
        for (; next_step_ <= now; next_step_ += kStep) ++steps;
        return steps;
    }

    [[nodiscard]] Clock::time_point next_step() const { return next_step_; }

    static constexpr auto kStep =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStepSeconds));
    static constexpr auto kLongestCatchUp = std::chrono::milliseconds(250);

private:
    Clock::time_point next_step_;
};

}  // namespace quill
