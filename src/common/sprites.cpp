/*
 * Makes the sprites, buttons and short scale actions that screens are built from. Each new node is
 * handed over to its parent, and the pointer returned is for use, not for deleting.
 */
#include "common/sprites.h"

namespace quill {

std::string numbered(std::string_view pattern, int number) {
    // Only the first %d is replaced. A pattern without one makes replace throw std::out_of_range.
    return std::string(pattern).replace(pattern.find("%d"), 2, std::to_string(number));
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
    const int step = first <= last ? 1 : -1;
    std::vector<std::string> names;
    // The end is one step past last, so last is included: 3 to 1 gives 3, 2, 1, and equal ends
    // give one name.
    for (int number = first; number != last + step; number += step) names.push_back(numbered(pattern, number));
    return names;
}

Sprite* add_sprite(Node& parent, std::string_view picture, Vec2 at, int z) {
    Sprite* sprite = parent.add(std::make_unique<Sprite>(picture), z);
    sprite->set_position(at);
    return sprite;
}

Sprite* add_scaled_out(Node& parent, std::string_view picture, Vec2 at, int z) {
    Sprite* sprite = add_sprite(parent, picture, at, z);
    scale_out(sprite);
    return sprite;
}

Sprite* add_hidden(Node& parent, std::string_view picture, Vec2 at, int z) {
    Sprite* sprite = add_sprite(parent, picture, at, z);
    sprite->set_visible(false);
    return sprite;
}

Button add_button(Node& parent, std::string_view picture, Vec2 at, MenuItem::Callback callback, int z) {
    Menu* menu = parent.add(std::make_unique<Menu>(), z);
    // The place is set on the menu, not on the item inside it.
    menu->set_position(at);
    return {menu, menu->add_item(std::make_unique<MenuItem>(picture, picture, std::move(callback)))};
}

Action bounce(float first, float second, float leg) {
    return sequence(scale_to(leg, first), scale_to(leg, second));
}

Action pulse(float first, float second, float leg) {
    return forever(bounce(first, second, leg));
}

Action press_bounce() {
    // Ends at scale 1 after two legs of 0.3 s, so it suits buttons that rest at full size.
    return bounce(0.8f, 1, 0.3f);
}

Action scale_after(float delay, float scale, float seconds) {
    return sequence(wait(delay), scale_to(seconds, scale));
}

}  // namespace quill
