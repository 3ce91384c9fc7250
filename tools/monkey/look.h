#pragma once

#include "monkey/player.h"

namespace quill {

/// What a guide sees at one moment, with the item panel told apart from the room above it.
class Look {
public:
    static constexpr float kPanelTop = 84;

    explicit Look(Player& player) : sprites_(player.sprites()) {}

    /// The topmost with that picture, in the panel or above it. Null if there is none.
    [[nodiscard]] const SpriteView* find(std::string_view picture, bool in_panel = false) const {
        for (auto it = sprites_.rbegin(); it != sprites_.rend(); ++it) {
            if (it->picture == picture && (it->centre.y < kPanelTop) == in_panel) return &*it;
        }
        return nullptr;
    }
    /// Above the panel.
    [[nodiscard]] bool sees(std::string_view picture) const { return find(picture) != nullptr; }
    [[nodiscard]] bool holds(std::string_view icon) const { return find(icon, true) != nullptr; }
    /// In the panel or above it.
    [[nodiscard]] bool shows(std::string_view picture) const { return sees(picture) || holds(picture); }
    [[nodiscard]] bool in_room(std::string_view background) const {
        return !sprites_.empty() && sprites_.front().picture == background;
    }
    [[nodiscard]] const std::vector<SpriteView>& sprites() const { return sprites_; }

private:
    std::vector<SpriteView> sprites_;
};

}  // namespace quill
