/*
 * Highlights the item under the finger and calls its callback when the finger lifts. At most one
 * item is selected, and select swaps the pictures of the old and the new one.
 */
#include "engine/menu.h"

#include <algorithm>

namespace quill {

MenuItem::MenuItem(std::string_view normal, std::string_view selected, Callback callback)
    : Sprite(normal), normal_(normal), selected_(selected), callback_(std::move(callback)) {}

void MenuItem::set_pictures(std::string_view normal, std::string_view selected) {
    normal_ = normal;
    selected_ = selected;
    set_picture(normal_);
}

void MenuItem::set_selected(bool selected) {
    set_picture(selected ? selected_ : normal_);
}

MenuItem* Menu::add_item(std::unique_ptr<MenuItem> item) {
    return items_.emplace_back(add(std::move(item)));
}

TouchClaim Menu::on_touch_began(Vec2 at) {
    // A disabled menu selects nothing and so leaves a new touch to the nodes below.
    select(enabled_ ? item_at(at) : nullptr);
    return selected_ ? TouchClaim::Keep : TouchClaim::None;
}

void Menu::on_touch_ended(Vec2 /*at*/) {
    MenuItem* pressed = selected_;
    // Deselected first, so the menu is at rest before the callback runs.
    select(nullptr);
    if (pressed) pressed->activate();
}

MenuItem* Menu::item_at(Vec2 at) const {
    // Searched from the back: where items overlap, the one added last wins.
    const auto item = std::find_if(items_.rbegin(), items_.rend(), [at](MenuItem* each) { return each->covers(at); });
    return item == items_.rend() ? nullptr : *item;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->set_selected(false);
    selected_ = item;
    if (selected_) selected_->set_selected(true);
}

}  // namespace quill
