#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/geometry/affine.h"
#include "engine/scheduler.h"

namespace quill {

class Canvas;

enum class Key { Back = 6 };

/// A node's answer to a touch that begins.
enum class TouchClaim {
    None,
    Share,  ///< follow it to its end, and let the nodes below have it too
    Keep,   ///< follow it to its end alone
};

/// A member of the scene graph. Parents own their children, and nothing leaves a running scene, so plain pointers to
/// nodes stay good for as long as their scene does.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// Children draw over their parent, by z-order; equal z-orders in the order they were added.
    template <std::derived_from<Node> T>
    T* add(std::unique_ptr<T> child, int z = 0) {
        T* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    [[nodiscard]] int z() const { return z_; }
    void set_z(int z);

    [[nodiscard]] Vec2 position() const { return position_; }
    void set_position(Vec2 position) { position_ = position; }
    /// The point that stands at the position and that the node scales and turns about, as a share of its size.
    void set_anchor(Vec2 anchor) { anchor_ = anchor; }
    [[nodiscard]] Vec2 scale() const { return scale_; }
    void set_scale(float scale) { scale_ = {scale, scale}; }
    void set_scale(float x, float y) { scale_ = {x, y}; }
    /// In degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void set_rotation(float degrees) { rotation_ = degrees; }
    [[nodiscard]] Size size() const { return size_; }
    /// The node's own; children do not inherit it.
    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    void set_opacity(std::uint8_t opacity) { opacity_ = opacity; }
    [[nodiscard]] bool is_visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    [[nodiscard]] int tag() const { return tag_; }
    void set_tag(int tag) { tag_ = tag; }

    /// The upright box around the node, in its parent's space, whether it is visible or not.
    [[nodiscard]] Rect box() const { return to_parent().bounds(Rect::of(size_)); }
    [[nodiscard]] Affine to_parent() const;
    [[nodiscard]] Affine to_screen() const;
    /// Visible, like all its ancestors, not scaled out and at least partly on the screen.
    [[nodiscard]] bool is_in_view() const;
    /// In view, with this point of the screen on it.
    [[nodiscard]] bool covers(Vec2 screen_point) const;

    /// Makes the node hide from taps what is drawn under it, wherever it is in view: a close-up's frame does, since
    /// the player sees nothing of the room through it.
    void set_hides_taps(bool hides) { hides_taps_ = hides; }
    /// For a thing of the room that is drawn over the frames, as an unseen tap zone added late may be: they hide it
    /// from taps all the same.
    void set_under_frames(bool under) { under_frames_ = under; }
    /// Whether a node that hides taps is in view over this one at that point, which is in the space of this one's
    /// parent.
    [[nodiscard]] bool is_hidden_at(Vec2 point) const;

    /// Runs beside the node's other actions. Where two set the same thing, the one started later wins.
    void run(Action action) { actions_.push_back(std::move(action)); }
    void stop_actions() { actions_.clear(); }

    /// Calls a member after a delay; 0 means the next step. Asking for one that is still pending changes nothing.
    template <std::derived_from<Node> T>
    void once(float delay, void (T::*member)(float)) {
        scheduler_.once(delay, static_cast<TimedMember>(member));
    }
    template <std::derived_from<Node> T>
    void every(float interval, void (T::*member)(float)) {
        scheduler_.every(interval, static_cast<TimedMember>(member));
    }
    template <std::derived_from<Node> T>
    void every_frame(void (T::*member)(float)) {
        every(0, member);
    }
    template <std::derived_from<Node> T>
    void unschedule(void (T::*member)(float)) {
        scheduler_.cancel(static_cast<TimedMember>(member));
    }

    /// Lets one step pass for this node and all below it: first every action, then the timers that are due.
    void step();
    /// This node and all below it, in drawing order.
    [[nodiscard]] std::vector<Node*> family();
    using Visitor = std::function<void(const Node&, const Affine& to_screen)>;
    /// Visits those of the family that are in view, in drawing order.
    void visit_in_view(const Affine& parent_to_screen, const Visitor& visitor) const;
    void draw_family(Canvas& canvas, const Affine& parent_to_screen = {}) const;

    // What the engine tells a node. Touches come as points of the screen, in design units.
    virtual void draw(Canvas& /*canvas*/, const Affine& /*to_screen*/) const {}
    virtual TouchClaim on_touch_began(Vec2 /*at*/) { return TouchClaim::None; }
    virtual void on_touch_moved(Vec2 /*at*/) {}
    virtual void on_touch_ended(Vec2 /*at*/) {}
    /// The system took the touch away.
    virtual void on_touch_cancelled() {}
    /// Input went off under the touch. Nothing more will be heard of it.
    virtual void on_touch_dropped() {}
    virtual void on_key_released(Key /*key*/) {}
    /// The scene has the screen to itself; after a transition, input has just been switched on.
    virtual void on_transition_ended() {}

protected:
    void set_size(Size size) { size_ = size; }
    /// From now on the position is that of the unscaled bottom left corner, wherever the anchor is.
    void position_by_corner() { positioned_by_corner_ = true; }

private:
    void adopt(std::unique_ptr<Node> child, int z);
    void sort_children();
    void advance(std::vector<Scheduler::Due>& due);
    [[nodiscard]] bool is_shown() const { return visible_ && scale_.x != 0 && scale_.y != 0; }

    std::vector<Action> actions_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Node>> children_;
    Node* parent_ = nullptr;
    int z_ = 0;
    std::size_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Size size_;
    int tag_ = -1;
    bool hides_taps_ = false;
    bool under_frames_ = false;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool positioned_by_corner_ = false;
};

}  // namespace quill
