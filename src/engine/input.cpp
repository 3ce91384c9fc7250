/*
 * Routes touches and keys to the nodes of the scene, and typed text to the box being edited. A
 * touch picks its followers as it begins, and its moves, end or cancellation go to them alone.
 * Both switches pass through update, which drops the touch when delivery goes from on to off.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

#include "engine/text_box.h"

namespace quill {

void Input::set_enabled(bool enabled) {
    update(enabled_, enabled);
}

void Input::touch_began(Vec2 at) {
    touch_cancelled();  // there is one finger
    if (!is_delivered()) return;
    // The same touch still goes on to the scene after it has ended the editing.
    if (editing_ && !editing_->covers(at)) give_keyboard_to(nullptr);

    touching_ = true;
    for (Node* node : topmost_first()) {
        const TouchClaim claim = node->on_touch_began(at);
        // The node is not yet among the followers, so drop_touch could not reach it; it is told
        // here, whatever it claimed.
        if (!touching_) {  // the handler switched input off
            node->on_touch_dropped();
            return;
        }
        if (claim != TouchClaim::None) followers_.push_back(node);
        if (claim == TouchClaim::Keep) return;
    }
}

void Input::touch_moved(Vec2 at) {
    // By index: a handler that switches input off empties the list.
    for (std::size_t i = 0; i < followers_.size(); ++i) followers_[i]->on_touch_moved(at);  // NOLINT(*-loop-convert)
}

void Input::touch_ended(Vec2 at) {
    // Each follower leaves the list before its handler runs, so a handler that switches input off
    // drops just those still waiting.
    while (!followers_.empty()) {
        Node* follower = followers_.front();
        followers_.erase(followers_.begin());
        follower->on_touch_ended(at);
    }
    touching_ = false;
}

void Input::touch_cancelled() {
    touching_ = false;
    for (Node* follower : std::exchange(followers_, {})) follower->on_touch_cancelled();
}

void Input::key_released(Key key) {
    if (editing_ && is_delivered()) {
        give_keyboard_to(nullptr);
        return;
    }
    for (Node* node : topmost_first()) {
        if (is_delivered()) node->on_key_released(key);
    }
}

void Input::text_typed(std::string_view text) {
    if (editing_ && is_delivered()) editing_->insert(text);
}

void Input::backspace_pressed() {
    if (editing_ && is_delivered()) editing_->erase_last();
}

void Input::enter_pressed() {
    if (!editing_ || !is_delivered()) return;
    // Giving the keyboard away clears editing_, so the box is kept here for submit.
    TextBox* box = editing_;
    give_keyboard_to(nullptr);
    box->submit();
}

void Input::give_keyboard_to(TextBox* box) {
    if (box == editing_) return;
    if (TextBox* before = std::exchange(editing_, box)) before->end_editing();
    device_.set_text_input(box != nullptr);
    if (box) box->begin_editing();
}

void Input::set_scene(Node* scene) {
    drop_touch();
    give_keyboard_to(nullptr);
    scene_ = scene;
}

void Input::set_held(bool held) {
    update(held_, held);
}

void Input::check_keyboard() {
    if (editing_ && !editing_->is_in_view()) give_keyboard_to(nullptr);
}

void Input::update(bool& setting, bool value) {
    // The combined state is what counts: while input is held, changing enabled_ neither tells the
    // observer nor drops a touch.
    const bool was_delivered = is_delivered();
    setting = value;
    if (is_delivered() == was_delivered) return;
    observer_.input_switched(is_delivered());
    if (was_delivered) drop_touch();
}

void Input::drop_touch() {
    touching_ = false;
    for (Node* follower : std::exchange(followers_, {})) follower->on_touch_dropped();
}

std::vector<Node*> Input::topmost_first() const {
    if (!scene_) return {};
    std::vector<Node*> nodes = scene_->family();
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

}  // namespace quill
