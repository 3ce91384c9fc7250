/*
 * Builds the actions that carry a taken item to its slot, with glide_to as the travelling step of
 * fly_to.
 */
#include "common/investigation/flight.h"

namespace quill {

Action fly_to(Vec2 slot, const Flight& flight) {
    auto steps = list_of(scale_to(flight.swell_time, flight.peak), scale_to(flight.settle_time, flight.settled),
                         wait(flight.hover_time), glide_to(flight.travel_time, slot, flight.arrives_at));
    // Added last, so the item shrinks only once it has arrived.
    if (flight.vanish_time) steps.push_back(scale_to(*flight.vanish_time, 0));
    return sequence(std::move(steps));
}

Action glide_to(float seconds, Vec2 slot, std::optional<float> arrives_at) {
    if (!arrives_at) return move_to(seconds, slot);
    return spawn(move_to(seconds, slot), scale_to(seconds, *arrives_at));
}

}  // namespace quill
