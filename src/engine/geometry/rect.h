#pragma once

#include "engine/geometry/size.h"
#include "engine/geometry/vec2.h"

namespace quill {

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    [[nodiscard]] constexpr float width() const { return right - left; }
    [[nodiscard]] constexpr float height() const { return top - bottom; }
    [[nodiscard]] constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    [[nodiscard]] constexpr bool is_empty() const { return right <= left || top <= bottom; }

    /// Edges count, but a box shrunk to a point contains nothing: a mouse can land exactly on it.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return !is_empty() && left <= point.x && point.x <= right && bottom <= point.y && point.y <= top;
    }

    /// Edges count, and so does a box shrunk to a point.
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

}  // namespace quill
