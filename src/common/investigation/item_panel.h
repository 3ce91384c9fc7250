#pragma once

#include <map>

#include "common/sprites.h"

namespace quill {

inline Sprite* add_panel_bar(Node& parent, std::string_view picture) {
    return add_sprite(parent, picture, {512, 42});
}

/// The icons of what the player has collected, each with a slot of its own. `Icon` is an enum whose values are the
/// numbers in the icons' picture names.
template <class Icon>
class ItemPanel {
public:
    explicit ItemPanel(std::string_view picture_pattern) : pattern_(picture_pattern) {}

    /// The icon is scaled out until its item is collected.
    Sprite* add(Node& parent, Icon icon, Vec2 slot, int z = 0) {
        Sprite* sprite = add_scaled_out(parent, numbered(pattern_, static_cast<int>(icon)), slot, z);
        entries_[icon] = {sprite, slot};
        return sprite;
    }

    /// Icons 1, 2, 3 and so on, one for each slot.
    void add_all(Node& parent, const std::ranges::range auto& slots, int z = 0) {
        int number = 0;
        for (const Vec2 slot : slots) add(parent, static_cast<Icon>(++number), slot, z);
    }

    [[nodiscard]] Sprite* operator[](Icon icon) const { return entries_.at(icon).sprite; }
    [[nodiscard]] Vec2 slot(Icon icon) const { return entries_.at(icon).slot; }
    void put_back(Icon icon) const { (*this)[icon]->set_position(slot(icon)); }

    [[nodiscard]] std::vector<Sprite*> icons() const {
        std::vector<Sprite*> all;
        for (const auto& entry : entries_) all.push_back(entry.second.sprite);
        return all;
    }

private:
    struct Entry {
        Sprite* sprite;
        Vec2 slot;
    };

    std::string_view pattern_;
    std::map<Icon, Entry> entries_;
};

}  // namespace quill
