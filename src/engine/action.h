#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/vec2.h"

namespace quill {

class Node;

/// A change to a node over time.
class Motion {
public:
    virtual ~Motion() = default;

    /// Lets time pass. Once it is over, returns the time it did not need and is ready to run again.
    virtual std::optional<double> advance(Node& node, double seconds) = 0;
};

using Action = std::unique_ptr<Motion>;

/// Bends an action's progress, which runs from 0 to 1.
using Ease = std::function<float(float)>;

/// Overshoots the target, then settles.
Ease back_out();
/// Swings about the start, ever wider, then springs to the target.
Ease elastic_in(float period);

// Those that go "to" somewhere start from where the node is when their turn comes. Moves on one node add up.
Action wait(float seconds);
Action move_to(float seconds, Vec2 position, Ease ease = {});
Action move_by(float seconds, Vec2 distance, Ease ease = {});
Action jump_by(float seconds, Vec2 distance, float height, int jumps);
Action scale_to(float seconds, float scale);
Action scale_to(float seconds, float scale_x, float scale_y);
Action rotate_to(float seconds, float degrees);
Action rotate_by(float seconds, float degrees);
/// Ends with the visibility it began with.
Action blink(float seconds, int blinks);
Action show();
Action hide();
/// For sprites. The last frame stays.
Action animate(const std::vector<std::string>& frames, float seconds_per_frame);

Action repeat(unsigned times, Action action);
Action forever(Action action);
Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);

template <class... Actions>
std::vector<Action> list_of(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

/// One after the other. Time left over by one goes to the next, so long chains do not drift.
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(list_of(std::move(first), std::move(more)...));
}

/// All at once, until the longest is over.
template <class... More>
Action spawn(Action first, More... more) {
    return spawn(list_of(std::move(first), std::move(more)...));
}

}  // namespace quill
