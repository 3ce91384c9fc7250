/*
 * Holds a colour as four 8-bit channels, opaque black unless told otherwise, with three ready-made
 * constants.
 */
#pragma once

#include <cstdint>

namespace quill {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace quill
