#pragma once

#include <functional>
#include <span>

#include "engine/backend/assets.h"
#include "engine/geometry/affine.h"
#include "engine/geometry/color.h"

namespace quill {

/// A rectangle cut from a whole frame, and how far from its own place it is shown.
struct Cutting {
    Rect area;
    Vec2 shift;
};

/// Where a frame is drawn, in design units.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(const Rect& area, Color color) = 0;
    /// Draws a part of a picture; `to_screen` places the part's bottom left corner and its axes.
    virtual void draw(const Picture& picture, const Rect& part, const Affine& to_screen, Color tint) = 0;
    virtual void write(const Font& font, const std::string& text, const Affine& to_screen, Color color) = 0;
    /// Lets `paint` draw a frame out of sight, then shows only the cuttings of it.
    virtual void draw_cuttings(const std::function<void()>& paint, std::span<const Cutting> cuttings) = 0;
};

}  // namespace quill
