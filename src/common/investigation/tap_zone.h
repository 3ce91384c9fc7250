#pragma once

#include "common/sprites.h"

namespace quill {

/// An unseen area to tap or drop on, over something painted into the background. Its scale sets its size.
inline Sprite* add_tap_zone(Node& parent, Vec2 at, float scale, int z = 0) {
    Sprite* zone = add_sprite(parent, "hidden_object.png", at, z);
    zone->set_scale(scale);
    zone->set_opacity(0);
    return zone;
}

}  // namespace quill
