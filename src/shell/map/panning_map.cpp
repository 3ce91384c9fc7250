/*
 * Moves the map sideways from three sources: a looping sweep, the finger and a step each second.
 * grab() stops the running actions and the step timer, so that neither pulls against the finger.
 * release() restarts the timer alone, so the sweep does not come back.
 */
#include "shell/map/panning_map.h"

#include <algorithm>

#include "common/sprites.h"

namespace quill {
namespace {

constexpr Size kMapSize{1920, 768};
constexpr float kOverhang = kMapSize.width - kDesignSize.width;
constexpr int kFurthest = 880;
constexpr int kStep = 50;

}  // namespace

PanningMap::PanningMap(std::string_view picture) : ColorLayer(kTransparent, kMapSize) {
    set_anchor({0, 0});
    add_sprite(*this, picture, Rect::of(kMapSize).centre());
    run(forever(sequence(move_to(15, {-kOverhang, 0}), move_to(15, {0, 0}))));
    every(1, &PanningMap::move);
    every_frame(&PanningMap::delay_2);
}

void PanningMap::grab(Vec2 finger) {
    finger_ = finger;
    stop_actions();
    unschedule(&PanningMap::move);
}

void PanningMap::drag(Vec2 finger) {
    const float x = position().x;
    if (-kOverhang <= x && x <= 0) set_position({x + (finger.x - finger_.x), 0});
    // Updated even when the map did not move, so the next drag adds only the newest stretch.
    finger_ = finger;
}

void PanningMap::release() {
    // At x = -300 this is 300. Had the steps reckoned 350, the map was dragged right and goes on
    // that way.
    const int stands_left = -static_cast<int>(position().x);
    heading_ = stands_left < stepped_left_ ? Heading::Right : Heading::Left;
    stepped_left_ = stands_left;
    every(1, &PanningMap::move);
}

/// One step, or at either end a still second in which it turns round.
void PanningMap::move(float) {
    if (heading_ == Heading::Left) {
        stepped_left_ = std::min(stepped_left_ + kStep, kFurthest);
        // The limit is 830. From 750 the count becomes 800 and the map steps; from 800 it becomes
        // 850, and the map turns.
        if (stepped_left_ < kFurthest - kStep) return run(move_by(1, {-kStep, 0}));
        heading_ = Heading::Right;
    } else {
        stepped_left_ -= kStep;
        if (stepped_left_ > 0) return run(move_by(1, {kStep, 0}));
        if (stepped_left_ <= -40) stepped_left_ = -100;
        heading_ = Heading::Left;
    }
}

/// Keeps the map's edges out of view, whatever has moved it.
void PanningMap::delay_2(float) {
    set_position({std::clamp<float>(position().x, -kFurthest, 0), 0});
}

}  // namespace quill
