#pragma once

#include <span>

#include "engine/director.h"

namespace quill {

/// The class behind each route. The game starts with the first.
std::span<const SceneEntry> scene_table();

}  // namespace quill
