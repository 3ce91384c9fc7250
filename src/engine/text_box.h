#pragma once

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace quill {

class TextBox;

class TextBoxDelegate {
public:
    virtual ~TextBoxDelegate() = default;

    virtual void editing_began(TextBox& /*box*/) {}
    virtual void editing_ended(TextBox& /*box*/) {}
    virtual void text_changed(TextBox& /*box*/) {}
    /// The Done key, after editing has ended.
    virtual void returned(TextBox& /*box*/) {}
};

/// A single line to type into. It gets the keyboard when tapped; Input decides when it loses it.
class TextBox : public NineSlice {
public:
    struct Style {
        Size size;
        std::string_view background;
        Font font;
        Color color;
        std::size_t max_length;  ///< in characters
        bool capitalise_words;
    };

    TextBox(const Style& style, TextBoxDelegate& delegate);

    [[nodiscard]] const std::string& text() const { return label_->text(); }
    void set_text(std::string text);

    TouchClaim on_touch_began(Vec2 at) override;

    // From the keyboard.
    void begin_editing();
    void end_editing();
    void insert(std::string_view typed);
    void erase_last();
    void submit() { delegate_.returned(*this); }

private:
    TextBoxDelegate& delegate_;
    std::size_t max_length_;
    bool capitalise_words_;
    Label* label_;
    ColorLayer* caret_;
};

}  // namespace quill
