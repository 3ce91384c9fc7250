#pragma once

#include <optional>

#include "engine/action.h"

namespace quill {

/// How a taken item gets to the panel: it swells, settles, hovers and travels. Times are in seconds.
struct Flight {
    float peak = 1.2f;
    float swell_time = 0.5f;
    float settled = 1;
    float settle_time = 0.5f;
    float hover_time = 0;
    float travel_time = 1.5f;
    /// The scale it takes on the way, if it changes.
    std::optional<float> arrives_at = {};
    /// How long it takes to scale out on arrival. Without this it stays, as its own icon.
    std::optional<float> vanish_time = {};
};

Action fly_to(Vec2 slot, const Flight& flight);
/// Only the travelling part.
Action glide_to(float seconds, Vec2 slot, std::optional<float> arrives_at = {});

}  // namespace quill
