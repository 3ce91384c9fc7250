/*
 * Draws whole pictures and pictures cut into nine parts. Both nodes refer to a picture they do not
 * own, so it must outlive them. Each draw passes the node's opacity on as the alpha of a white
 * tint, which leaves the colours as they are.
 */
#include "engine/sprite.h"

#include <array>

#include "engine/backend/canvas.h"
#include "engine/engine.h"

namespace quill {
namespace {

Color tint_of(const Node& node) {
    return {255, 255, 255, node.opacity()};
}

/// The four edges of three slices along one axis, with borders of a third of the picture where there is room.
std::array<float, 4> slice_edges(float picture_length, float length) {
    // A picture 100 wide fitted to 300 gives 0, 33, 267, 300. Fitted to 40, the border is held to
    // half, 20, so the edges never cross and the middle slice is empty.
    const float border = std::floor(std::min(picture_length / 3, length / 2));
    return {0, border, length - border, length};
}

}  // namespace

void Sprite::set_picture(std::string_view name) {
    set_picture(assets().picture(name));
}

void Sprite::set_picture(const Picture& picture) {
    picture_ = &picture;
    set_size(picture.size);
}

void Sprite::draw(Canvas& canvas, const Affine& to_screen) const {
    if (opacity() > 0) canvas.draw(*picture_, Rect::of(size()), to_screen, tint_of(*this));
}

NineSlice::NineSlice(std::string_view picture, Size size) : picture_(assets().picture(picture)) {
    set_size(size);
}

void NineSlice::draw(Canvas& canvas, const Affine& to_screen) const {
    const Size source = picture_.size;
    const auto from_x = slice_edges(source.width, source.width);
    const auto from_y = slice_edges(source.height, source.height);
    const auto to_x = slice_edges(source.width, size().width);
    const auto to_y = slice_edges(source.height, size().height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{from_x[column], from_y[row], from_x[column + 1], from_y[row + 1]};
            const Rect place{to_x[column], to_y[row], to_x[column + 1], to_y[row + 1]};
            // A node too small for its borders has no middle to fill, so those parts are left out
            // before a stretch is worked out for them.
            if (part.is_empty() || place.is_empty()) continue;
            const Affine fit = Affine::stretch({part.width(), part.height()}, place);
            canvas.draw(picture_, part, to_screen * fit, tint_of(*this));
        }
    }
}

}  // namespace quill
