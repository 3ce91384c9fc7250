#pragma once

#include <cmath>

namespace quill {

/// The game advances in fixed steps, whatever the display does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

/// Times are written as floats, which can lie a hair past the step they mean.
inline constexpr double kTimeTolerance = 1e-4;

/// How many steps it takes for this much time to have passed.
inline long steps_in(double seconds) {
    return std::lround(std::ceil((seconds - kTimeTolerance) * kStepsPerSecond));
}

}  // namespace quill
