#pragma once

#include <functional>
#include <span>

#include "engine/text_box.h"

namespace quill {

/// The text box in which a code or password is typed. It waits off the screen until its close-up opens.
class CodeBox final : private TextBoxDelegate {
public:
    struct Design {
        Size size;
        std::string_view background;
        int font_size;
        std::size_t max_length;
        Vec2 parked_at;
        int z = 0;
        /// Compared as whole texts. They must outlive the box.
        std::span<const std::string_view> answers;
    };

    /// `on_accepted` runs when the Done key is pressed on a right answer.
    CodeBox(Node& parent, const Design& design, std::function<void()> on_accepted);

    CodeBox(const CodeBox&) = delete;
    CodeBox& operator=(const CodeBox&) = delete;

    [[nodiscard]] TextBox* node() const { return box_; }
    void show_at(Vec2 place) { box_->set_position(place); }
    void park() { box_->set_position(parked_at_); }

    /// Whether the box holds a right answer. A wrong one is wiped, without a word.
    bool check();

private:
    void editing_began(TextBox& box) override;
    void editing_ended(TextBox& box) override;
    void returned(TextBox& box) override;

    TextBox* box_ = nullptr;
    Vec2 parked_at_;
    std::span<const std::string_view> answers_;
    std::function<void()> on_accepted_;
};

}  // namespace quill
