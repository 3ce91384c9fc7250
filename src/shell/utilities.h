#pragma once

#include "engine/sprite.h"

// Shortcuts that no screen uses at present.

namespace quill {

Sprite* createSprite(Node& parent, std::string_view picture, Vec2 at, unsigned z, float scale_x, float scale_y);
void TapSound();
void playSound(std::string_view sound);
/// A small bounce, in place of whatever the node was doing.
void TapEffect(Node& node);
/// A burst of sparks with its sound: a small one for a tool, a large one for a whole phase.
void setParticle(Node& parent, Vec2 at, bool phase_complete);

}  // namespace quill
