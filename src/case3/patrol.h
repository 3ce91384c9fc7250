#pragma once

#include "common/cut_scene.h"

namespace quill::case3 {

/// The police car and the policeman in front of the mall, where both the intro and the investigation bring them.
class Patrol {
public:
    /// From the first note of the siren until the player may go on.
    static constexpr float kArrivalTime = 6.5f;

    Patrol() = default;
    /// Adds them scaled out, with the car off the screen to the left.
    explicit Patrol(Node& parent);

    /// The car drives in, and its siren loops until all effects are stopped.
    void arrive(float policeman_delay);
    /// Shows them where their arrival ends.
    void stand_by();
    void leave() const;

private:
    PoliceCar car_;
    Sprite* policeman_ = nullptr;
};

}  // namespace quill::case3
