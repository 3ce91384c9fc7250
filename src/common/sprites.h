#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/sprite.h"

// The words the screens use for their sprites. Those that change something take any mix of nodes and lists of nodes.

namespace quill {

inline constexpr Size kDesignSize{1024, 768};
inline constexpr Vec2 kCentre = Rect::of(kDesignSize).centre();

/// Puts the number in place of the pattern's %d.
std::string numbered(std::string_view pattern, int number);
/// The same for each number from first to last, counting down if need be.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

Sprite* add_sprite(Node& parent, std::string_view picture, Vec2 at, int z = 0);
Sprite* add_scaled_out(Node& parent, std::string_view picture, Vec2 at, int z = 0);
/// Invisible, but still hit by taps and drops.
Sprite* add_hidden(Node& parent, std::string_view picture, Vec2 at, int z = 0);

/// One picture in a menu of its own.
struct Button {
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
};
Button add_button(Node& parent, std::string_view picture, Vec2 at, MenuItem::Callback callback, int z = 0);

template <class Change, class Target>
void change_each(const Change& change, const Target& target) {
    if constexpr (std::ranges::range<Target>) {
        for (Node* node : target) change(*node);
    } else {
        change(*target);
    }
}

void set_scale_of(float scale, const auto&... targets) {
    (change_each([scale](Node& node) { node.set_scale(scale); }, targets), ...);
}
void scale_in(const auto&... targets) {
    set_scale_of(1, targets...);
}
/// Hides them and takes them out of the reach of taps. For a drop each is still a point; see park.
void scale_out(const auto&... targets) {
    set_scale_of(0, targets...);
}

void make_visible(const auto&... targets) {
    (change_each([](Node& node) { node.set_visible(true); }, targets), ...);
}
/// Taps and drops still hit them.
void make_invisible(const auto&... targets) {
    (change_each([](Node& node) { node.set_visible(false); }, targets), ...);
}

/// Moves a node far off the screen, where nothing can reach it.
inline void park(Node* node, Vec2 at = {5000, 5000}) {
    node->set_position(at);
}

// A node's opacity says whether it reacts: armed does, spent looks the same but does not, and dimmed shows that it
// does not.
inline constexpr std::uint8_t kArmed = 255;
inline constexpr std::uint8_t kSpent = 254;
inline constexpr std::uint8_t kDimmed = 150;

void set_opacity_of(std::uint8_t opacity, const auto&... targets) {
    (change_each([opacity](Node& node) { node.set_opacity(opacity); }, targets), ...);
}
void arm(const auto&... targets) {
    set_opacity_of(kArmed, targets...);
}
void spend(const auto&... targets) {
    set_opacity_of(kSpent, targets...);
}
void dim(const auto&... targets) {
    set_opacity_of(kDimmed, targets...);
}
inline bool is_armed(const Node* node) {
    return node->opacity() == kArmed;
}

/// The point is in the space of the node's parent.
inline bool hits(const Node* node, Vec2 point) {
    return node->box().contains(point);
}
inline bool hits_armed(const Node* node, Vec2 point) {
    return is_armed(node) && hits(node, point);
}
/// For a tap: it hits the node, and no close-up's frame in view hides the node there. Drags and drops use hits.
inline bool reaches(const Node* node, Vec2 point) {
    return hits(node, point) && !node->is_hidden_at(point);
}
inline bool reaches_armed(const Node* node, Vec2 point) {
    return is_armed(node) && reaches(node, point);
}
/// A close-up's frame or a popup's backdrop: while in view, a tap inside it reaches only what is drawn over it.
void make_frames(const auto&... frames) {
    (change_each([](Node& node) { node.set_hides_taps(true); }, frames), ...);
}
/// Things of the room that are drawn over the frames: these hide them from taps all the same.
void keep_under_frames(const auto&... nodes) {
    (change_each([](Node& node) { node.set_under_frames(true); }, nodes), ...);
}
inline bool overlaps(const Node* dragged, const Node* target) {
    return dragged->box().intersects(target->box());
}

/// To one scale and then the other, each in `leg` seconds.
Action bounce(float first, float second, float leg);
/// The same for ever: what asks to be tapped does this.
Action pulse(float first = 0.8f, float second = 1, float leg = 0.5f);
/// What a pressed button does.
Action press_bounce();
/// Pops in or, with scale 0, out.
Action scale_after(float delay, float scale, float seconds = 0.01f);

}  // namespace quill
