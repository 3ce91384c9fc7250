#pragma once

#include <optional>

#include "common/sprites.h"

namespace quill {

/// Above the close-ups.
inline constexpr int kDraggedZ = 10;

/// Puts a dragged item under the finger, but never off the screen, where it could not be picked up again.
void follow_finger(Node* item, Vec2 finger, std::optional<int> z = {});

/// Tests a dragged key against its lock. On contact the key is used up, and the lock appears and plays the frames of
/// the key turning in it.
bool try_key(Sprite* key, Sprite* lock, const std::vector<std::string>& turning, float seconds_per_frame);

}  // namespace quill
