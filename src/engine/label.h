/*
 * Declares a node that owns its string, font and colour; just the string can change after
 * construction.
 */
#pragma once

#include "engine/backend/assets.h"
#include "engine/geometry/color.h"
#include "engine/node.h"

namespace quill {

/// One line of text.
class Label final : public Node {
public:
    Label(std::string text, Font font, Color color);

    // Refers to the label's own string, which set_text replaces.
    [[nodiscard]] const std::string& text() const { return text_; }
    void set_text(std::string text);

    void draw(Canvas& canvas, const Affine& to_screen) const override;

private:
    std::string text_;
    Font font_;
    Color color_;
};

}  // namespace quill
