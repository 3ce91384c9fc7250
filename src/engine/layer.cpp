/*
 * Sizes a layer to the window and places it by its corner; a colour layer takes its own size and
 * fills its upright bounds.
 */
#include "engine/layer.h"

#include "engine/backend/canvas.h"
#include "engine/engine.h"

namespace quill {

Layer::Layer() {
    set_size(director().window_size());
    position_by_corner();
}

ColorLayer::ColorLayer(Color color, Size size) : color_(color) {
    set_size(size);
    // Alpha is just the starting opacity; draw reads opacity().
    set_opacity(color.alpha);
}

void ColorLayer::draw(Canvas& canvas, const Affine& to_screen) const {
    if (opacity() == 0) return;
    canvas.fill(to_screen.bounds(Rect::of(size())), {color_.red, color_.green, color_.blue, opacity()});
}

}  // namespace quill
