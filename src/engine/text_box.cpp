/*
 * Shows one line of editable text as a label and a blinking caret on a stretched background. A
 * touch inside asks Input for the keyboard, and typed bytes then come through insert and
 * erase_last. Both go through set_text, which fits the label and moves the caret, and they tell
 * the delegate only when the text has changed. Calling set_text directly tells the delegate
 * nothing and applies no length limit.
 */
#include "engine/text_box.h"

#include <algorithm>

#include "engine/engine.h"

namespace quill {
namespace {

constexpr float kMargin = 6;
constexpr float kCaretWidth = 2;
constexpr float kCaretShareOfHeight = 0.7f;
constexpr float kCaretBlink = 0.5f;

/// In UTF-8, every byte starts a character but those of the form 10xxxxxx.
bool starts_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool is_control(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

TextBox::TextBox(const Style& style, TextBoxDelegate& delegate)
    : NineSlice(style.background, style.size),
      delegate_(delegate),
      max_length_(style.max_length),
      capitalise_words_(style.capitalise_words),
      label_(add(std::make_unique<Label>("", style.font, style.color))),
      caret_(
          add(std::make_unique<ColorLayer>(style.color, Size{kCaretWidth, style.size.height * kCaretShareOfHeight}))) {
    label_->set_anchor({0, 0.5f});
    label_->set_position({kMargin, style.size.height / 2});
    caret_->set_visible(false);
    set_text("");
}

void TextBox::set_text(std::string text) {
    label_->set_text(std::move(text));
    // A text too wide for the box is squeezed, so that all of it can still be read.
    const float room = size().width - 2 * kMargin;
    // With room for 188, a label 376 wide is scaled to a half. The max keeps a short label at 1,
    // so it is never widened. The caret is placed afterwards, as the scale decides where the label
    // ends.
    label_->set_scale(room / std::max(room, label_->size().width), 1);
    caret_->set_position({label_->box().right, (size().height - caret_->size().height) / 2});
}

TouchClaim TextBox::on_touch_began(Vec2 at) {
    if (!covers(at)) return TouchClaim::None;
    input().give_keyboard_to(this);
    return TouchClaim::Keep;
}

void TextBox::begin_editing() {
    caret_->run(forever(sequence(show(), wait(kCaretBlink), hide(), wait(kCaretBlink))));
    delegate_.editing_began(*this);
}

void TextBox::end_editing() {
    caret_->stop_actions();
    // The blink may be stopped while the caret shows, so it has to be hidden here.
    caret_->set_visible(false);
    delegate_.editing_ended(*this);
}

void TextBox::insert(std::string_view typed) {
    std::string longer = text();
    auto length = static_cast<std::size_t>(std::ranges::count_if(longer, starts_character));
    for (const char byte : typed) {
        if (is_control(byte)) continue;
        // Only the first byte of a character counts, and the rest of an accepted one follows
        // freely. With 4 characters of at most 5, typing "éa" adds both bytes of "é" and stops at
        // "a".
        if (starts_character(byte) && ++length > max_length_) break;
        const bool starts_word = longer.empty() || longer.back() == ' ';
        const bool capitalise = capitalise_words_ && starts_word && 'a' <= byte && byte <= 'z';
        longer += capitalise ? static_cast<char>(byte - 'a' + 'A') : byte;
    }
    if (longer == text()) return;
    set_text(std::move(longer));
    delegate_.text_changed(*this);
}

void TextBox::erase_last() {
    const std::string& whole = text();
    const auto last = std::find_if(whole.rbegin(), whole.rend(), starts_character);
    if (last == whole.rend()) return;
    // The base of a reverse iterator lies one past its byte, so one step back is the start of the
    // last character, and all its bytes go together.
    set_text({whole.begin(), std::prev(last.base())});
    delegate_.text_changed(*this);
}

}  // namespace quill
