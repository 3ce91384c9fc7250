#pragma once

#include <string_view>

#include "engine/backend/assets.h"
#include "engine/node.h"

namespace quill {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture) { set_picture(picture); }

    [[nodiscard]] const std::string& picture() const { return picture_->name; }
    /// A new picture brings its own size.
    void set_picture(std::string_view name);
    void set_picture(const Picture& picture);

    void draw(Canvas& canvas, const Affine& to_screen) const override;

private:
    const Picture* picture_ = nullptr;
};

/// A picture cut into thirds both ways and fitted to a size: the corners keep their shape and the rest stretches.
class NineSlice : public Node {
public:
    NineSlice(std::string_view picture, Size size);

    void draw(Canvas& canvas, const Affine& to_screen) const override;

private:
    const Picture& picture_;
};

}  // namespace quill
