/*
 * Runs a text box that accepts any of several answers. Pressing return checks the text: a match
 * calls on_accepted_, and anything else empties the box for another try.
 */
#include "common/investigation/code_box.h"

#include <algorithm>

#include "common/sound.h"

namespace quill {

CodeBox::CodeBox(Node& parent, const Design& design, std::function<void()> on_accepted)
    : parked_at_(design.parked_at), answers_(design.answers), on_accepted_(std::move(on_accepted)) {
    const TextBox::Style style{
        .size = design.size,
        .background = design.background,
        .font = {"fonts/Marker Felt.ttf", design.font_size},
        .color = kBlack,
        .max_length = design.max_length,
        .capitalise_words = true,
    };
    box_ = parent.add(std::make_unique<TextBox>(style, static_cast<TextBoxDelegate&>(*this)), design.z);
    park();
}

// The match is exact, letter case included, so each accepted spelling must be among the answers.
bool CodeBox::check() {
    if (std::ranges::find(answers_, box_->text()) != answers_.end()) return true;
    box_->set_text("");
    return false;
}

void CodeBox::editing_began(TextBox& box) {
    play("Tap.mp3");
    debug_log("editBox %p DidBegin !", static_cast<void*>(&box));
}

// Leaving the box only logs; the text is checked in returned.
void CodeBox::editing_ended(TextBox& box) {
    debug_log("editBox %p DidEnd !", static_cast<void*>(&box));
}

void CodeBox::returned(TextBox& box) {
    debug_log("editBox %p was returned !", static_cast<void*>(&box));
    if (check()) on_accepted_();
}

}  // namespace quill
