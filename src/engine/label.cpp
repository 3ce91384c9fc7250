/*
 * Measures the text each time it is set, so the node's size follows it; drawing uses the node's
 * opacity and ignores the colour's own alpha.
 */
#include "engine/label.h"

#include "engine/backend/canvas.h"
#include "engine/engine.h"

namespace quill {

Label::Label(std::string text, Font font, Color color) : font_(std::move(font)), color_(color) {
    set_text(std::move(text));
}

void Label::set_text(std::string text) {
    text_ = std::move(text);
    set_size(assets().measure(font_, text_));
}

void Label::draw(Canvas& canvas, const Affine& to_screen) const {
    if (!text_.empty()) canvas.write(font_, text_, to_screen, {color_.red, color_.green, color_.blue, opacity()});
}

}  // namespace quill
