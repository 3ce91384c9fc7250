/*
 * Checks where nodes lie, what taps and drops find there, and in which order nodes are drawn. Each
 * test shows a bare Layer through Stage and works on that. Unless a test moves the anchor, a
 * sprite's position is its centre, so a square at 500 spans 450 to 550.
 */
#include "engine/stage.h"

namespace quill {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

using Geometry = Stage;

auto is_box(float left, float bottom, float right, float top) {
    const auto near = [](float value) { return FloatNear(value, 0.01f); };
    return FieldsAre(near(left), near(bottom), near(right), near(top));
}

TEST_F(Geometry, ABoxFollowsAnchorScaleAndClockwiseRotationButNotVisibility) {
    Sprite* sprite = add_hidden(show<Layer>(), kSquare, {500, 400});
    sprite->set_anchor({0, 0});
    // From its corner at (500, 400) the square becomes 200 by 50; the quarter turn then swings the
    // long side down to y 200.
    sprite->set_scale(2, 0.5f);
    EXPECT_THAT(sprite->box(), is_box(500, 400, 700, 450));
    sprite->set_rotation(90);
    EXPECT_THAT(sprite->box(), is_box(500, 200, 550, 400));
}

TEST_F(Geometry, ALayerScalesAboutItsAnchorWithoutMoving) {
    auto& layer = show<Layer>();
    layer.set_anchor({0.5f, 1});
    EXPECT_THAT(layer.box(), is_box(0, 0, 1024, 768));
    // The anchor is on the top edge, so 768 stays and the bottom rises by a quarter, to 192.
    layer.set_scale(1, 0.75f);
    EXPECT_THAT(layer.box(), is_box(0, 192, 1024, 768));
}

// A close-up's frame hides the room from taps, but not from drops, and not what is drawn over it.
TEST_F(Geometry, AFrameInViewHidesFromTapsWhatIsDrawnUnderItAndWhatLiesInTheRoom) {
    auto& layer = show<Layer>();
    const Sprite* under = add_sprite(layer, kSquare, {500, 400});
    Sprite* frame = add_sprite(layer, kSquare, {520, 400});
    make_frames(frame);
    const Sprite* over = add_sprite(layer, kSquare, {500, 400});
    // Added last, yet it ends up under the frame: keep_under_frames outweighs the drawing order.
    Sprite* zone = add_sprite(layer, kSquare, {500, 400});
    keep_under_frames(zone);

    EXPECT_FALSE(reaches(under, {500, 400}));
    EXPECT_TRUE(reaches(under, {460, 400}));  // outside the frame
    EXPECT_TRUE(reaches(over, {500, 400}));
    EXPECT_FALSE(reaches(zone, {500, 400}));
    EXPECT_TRUE(hits(under, {500, 400}));
    EXPECT_TRUE(overlaps(under, frame));

    frame->set_visible(false);
    EXPECT_TRUE(reaches(under, {500, 400}));
    frame->set_visible(true);
    scale_out(frame);
    EXPECT_TRUE(reaches(zone, {500, 400}));
}

TEST_F(Geometry, AScaledOutNodeIsNeverTappedButIsAPointForADrop) {
    auto& layer = show<Layer>();
    const Sprite* target = add_scaled_out(layer, kSquare, {500, 400});
    EXPECT_FALSE(hits(target, {500, 400}));
    // The target is the point (500, 400): a square at 549 starts at 499 and holds it, one at 551
    // starts at 501.
    EXPECT_TRUE(overlaps(add_sprite(layer, kSquare, {549, 400}), target));
    EXPECT_FALSE(overlaps(add_sprite(layer, kSquare, {551, 400}), target));
}

TEST_F(Geometry, WhatIsInViewIsDrawnByZAndThenAsAdded) {
    auto& layer = show<Layer>();
    const auto add = [&](int tag, Vec2 at, int z) {
        Sprite* sprite = add_sprite(layer, kSquare, at, z);
        sprite->set_tag(tag);
        return sprite;
    };
    Sprite* raised_later = add(1, kCentre, 0);
    add(2, kCentre, 5);
    // The right side of 3 lies at x 1, in view; that of 4 at -1, out of it.
    add(3, {-49, 0}, 0);
    add(4, {-51, 0}, 0);
    add(5, kCentre, 0)->set_visible(false);
    add(6, kCentre, 0)->set_scale(0);
    // Raised after 2 was added, 1 still precedes it: equal z falls back on the order of adding.
    raised_later->set_z(5);

    std::vector<int> tags;
    layer.visit_in_view({}, [&](const Node& node, const Affine&) { tags.push_back(node.tag()); });
    EXPECT_THAT(tags, ElementsAre(-1, 3, 1, 2));
}

}  // namespace
}  // namespace quill
