#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/geometry/rect.h"

namespace quill {

/// A map from one space into another, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    static constexpr Affine shift(Vec2 by) { return {.origin = by}; }

    /// Takes a rectangle of this size at the origin onto the target.
    static constexpr Affine stretch(Size size, const Rect& onto) {
        return {{onto.width() / size.width, 0}, {0, onto.height() / size.height}, {onto.left, onto.bottom}};
    }

    [[nodiscard]] constexpr Vec2 turn(Vec2 direction) const { return x_axis * direction.x + y_axis * direction.y; }
    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return origin + turn(point); }

    /// The upright box around a mapped rectangle.
    [[nodiscard]] constexpr Rect bounds(const Rect& rect) const {
        const Vec2 a = apply({rect.left, rect.bottom});
        const Vec2 b = apply({rect.right, rect.bottom});
        const Vec2 c = apply({rect.left, rect.top});
        const Vec2 d = apply({rect.right, rect.top});
        return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
                std::max({a.y, b.y, c.y, d.y})};
    }

    [[nodiscard]] Vec2 scale() const { return {std::hypot(x_axis.x, x_axis.y), std::hypot(y_axis.x, y_axis.y)}; }

    /// The point that is mapped onto this one; none if the space is scaled out.
    [[nodiscard]] constexpr std::optional<Vec2> unapply(Vec2 point) const {
        const float area = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
        if (area == 0) return std::nullopt;
        const Vec2 p = point - origin;
        return Vec2{(p.x * y_axis.y - p.y * y_axis.x) / area, (p.y * x_axis.x - p.x * x_axis.y) / area};
    }

    /// First `inner`, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.turn(inner.x_axis), outer.turn(inner.y_axis), outer.apply(inner.origin)};
    }
};

}  // namespace quill
