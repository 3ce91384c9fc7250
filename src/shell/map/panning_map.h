#pragma once

#include "engine/layer.h"

namespace quill {

/// A map nearly two screens wide. It sweeps to and fro until it is first touched; from then on it follows the finger,
/// and between touches it steps on the way it was last dragged.
class PanningMap final : public ColorLayer {
public:
    explicit PanningMap(std::string_view picture);

    // The points are in the space of the map's parent.
    [[nodiscard]] Vec2 on_map(Vec2 point) const { return point - position(); }
    void grab(Vec2 finger);
    void drag(Vec2 finger);
    void release();

private:
    /// The way the map itself moves; the view goes the other way.
    enum class Heading { Left, Right };

    void move(float);
    void delay_2(float);

    Heading heading_ = Heading::Left;
    int stepped_left_ = 0;  ///< how far the steps reckon they have carried it; a release puts this right
    Vec2 finger_;
};

}  // namespace quill
