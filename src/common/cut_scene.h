#pragma once

#include <array>

#include "common/sprites.h"

namespace quill {

/// For a scaled-out speech bubble: it pops up after the delay, stays to be read, and goes.
Action speech_bubble(float delay, float hold);

/// A line of a call or a talk: the bubble with its words, when it pops up and how long it stays to be read.
struct SpeechBubble {
    std::string_view picture;
    Vec2 at;
    float delay;
    float hold;

    /// Scaled out, until it speaks.
    Sprite* add_to(Node& parent) const { return add_scaled_out(parent, picture, at); }
    [[nodiscard]] Action speak() const { return speech_bubble(delay, hold); }
};

/// The police car and its two tyres, which drive as one.
class PoliceCar {
public:
    struct Look {
        std::string_view body;
        std::string_view tyre;
        Vec2 body_at;
        Vec2 front_tyre_at;
        Vec2 rear_tyre_at;
    };

    struct Drive {
        float delay = 0;
        float seconds;
        float to_x;          ///< of the body
        float tyre_degrees;  ///< over the whole drive
    };

    PoliceCar() = default;
    /// Adds the body, the front tyre and the rear tyre, in that order.
    PoliceCar(Node& parent, const Look& look);

    [[nodiscard]] Sprite* body() const { return parts_[0]; }
    [[nodiscard]] const std::array<Sprite*, 3>& parts() const { return parts_; }

    /// Stands the car with its body at this x.
    void place_at(float x);
    void drive(const Drive& drive);

private:
    [[nodiscard]] Vec2 place_of(std::size_t part, float body_x) const;

    std::array<Sprite*, 3> parts_{};
    std::array<Vec2, 3> first_places_{};
};

}  // namespace quill
