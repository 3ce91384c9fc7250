/*
 * Places a tree of nodes on the screen, tests what is seen or touched, and lets time pass for it.
 * Each node's map to its parent is composed up to the root, and drawing, hit tests and visibility
 * all rest on these maps. Children stay sorted by z and then by arrival, so walking them gives the
 * drawing order.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>

#include "engine/clock.h"
#include "engine/engine.h"

namespace quill {
namespace {

bool reaches_screen(const Affine& to_screen, Size size) {
    const Rect box = to_screen.bounds(Rect::of(size));
    const Size screen = director().window_size();
    // A box that just touches the screen's edge is outside, while a node of no size within the
    // screen counts as reaching it.
    return box.right > 0 && box.top > 0 && box.left < screen.width && box.bottom < screen.height;
}

}  // namespace

void Node::set_z(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) parent_->sort_children();
}

Affine Node::to_parent() const {
    const float angle = rotation_ * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};

    Affine map{Vec2{cosine, -sine} * scale_.x, Vec2{sine, cosine} * scale_.y, position_};
    // Puts the pivot at the position, or at position + pivot when placed by corner. Size 100 by
    // 50, anchor (0.5, 0.5), scale 2 and no rotation turn the pivot (50, 25) into (100, 50), so
    // the origin is position - (100, 50), or position - (50, 25) by corner.
    map.origin = position_ + ((positioned_by_corner_ ? pivot : Vec2{}) - map.turn(pivot));
    return map;
}

Affine Node::to_screen() const {
    return parent_ ? parent_->to_screen() * to_parent() : to_parent();
}

bool Node::is_in_view() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->is_shown()) return false;
    }
    return reaches_screen(to_screen(), size_);
}

bool Node::covers(Vec2 screen_point) const {
    const std::optional<Vec2> point = to_screen().unapply(screen_point);
    // The point is taken back into the node's own space, so a rotated node is tested by its true
    // outline, not its upright box.
    return point && Rect::of(size_).contains(*point) && is_in_view();
}

bool Node::is_hidden_at(Vec2 point) const {
    const Vec2 on_screen = parent_ ? parent_->to_screen().apply(point) : point;
    const Node* root = this;
    while (root->parent_) root = root->parent_;

    // Those drawn later than this one, in drawing order, are those over it.
    bool over = under_frames_;
    // This node is tested before over is set, so its children can hide it but nodes drawn earlier
    // cannot. With under_frames_ set, over is true from the start and order does not matter.
    const std::function<bool(const Node&)> hides = [&](const Node& node) {
        if (over && node.hides_taps_ && node.covers(on_screen)) return true;
        if (&node == this) over = true;
        return std::ranges::any_of(node.children_, [&](const auto& child) { return hides(*child); });
    };
    return hides(*root);
}

void Node::step() {
    // Due timers are gathered first and fired after the walk, so their members can add children or
    // timers without disturbing it.
    std::vector<Scheduler::Due> due;
    advance(due);
    std::ranges::sort(due, {}, &Scheduler::Due::ticket);
    for (const Scheduler::Due& timer : due) timer.node->scheduler_.fire(timer);
}

std::vector<Node*> Node::family() {
    std::vector<Node*> nodes{this};
    for (const auto& child : children_) {
        const std::vector<Node*> branch = child->family();
        nodes.insert(nodes.end(), branch.begin(), branch.end());
    }
    return nodes;
}

void Node::visit_in_view(const Affine& parent_to_screen, const Visitor& visitor) const {
    if (!is_shown()) return;
    const Affine map = parent_to_screen * to_parent();
    if (reaches_screen(map, size_)) visitor(*this, map);
    // Children are visited even if this node is off the screen, since they may lie outside its
    // box.
    for (const auto& child : children_) child->visit_in_view(map, visitor);
}

void Node::draw_family(Canvas& canvas, const Affine& parent_to_screen) const {
    visit_in_view(parent_to_screen, [&](const Node& node, const Affine& map) { node.draw(canvas, map); });
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = children_.size();
    const auto place = std::ranges::upper_bound(children_, z, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

void Node::sort_children() {
    // This sort is not stable; arrival_ in the key keeps equal z-orders in the order they were
    // added.
    std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
}

void Node::advance(std::vector<Scheduler::Due>& due) {
    if (!actions_.empty()) {
        for (Action& action : actions_) {
            if (action->advance(*this, kStepSeconds)) action.reset();
        }
        std::erase(actions_, nullptr);
    }
    scheduler_.tick(*this, due);
    for (const auto& child : children_) child->advance(due);
}

}  // namespace quill
