#pragma once

#include <filesystem>
#include <optional>

#include "engine/geometry/size.h"

namespace quill {

/// The size of a PNG or JPEG picture, without decoding it. None for anything else, or for an absurd size.
std::optional<Size> read_picture_size(const std::filesystem::path& path);

}  // namespace quill
