/*
 * Checks when timers fire and what actions have done to a sprite after a given time. No real time
 * passes: pass() steps the director by hand, 60 steps to the second, so each result is tied to a
 * step number. The timer tests read the notes of Clockwork, such as "a60" for a call of a in step
 * 60, and the action tests read the sprite.
 */
#include "engine/particle_system.h"
#include "engine/stage.h"

namespace quill {
namespace {

using testing::ElementsAre;

struct Clockwork : Layer {
    void a(float) { note('a'); }
    void b(float) { note('b'); }
    void again(float) {
        note('g');
        // Asks for itself while it is being called, so a one-shot must no longer count as pending
        // by then.
        once(0.5f, &Clockwork::again);
    }
    void cancel_a(float) { unschedule(&Clockwork::a); }
    void note(char member) const { calls->push_back(member + std::to_string(steps_in(director().time()))); }

    // Shared, so that a parent and a child can write into one list and their order can be
    // compared.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

using Timers = Stage;

TEST_F(Timers, ThoseDueInOneStepFireInTheOrderAskedForAcrossNodes) {
    auto& parent = show<Clockwork>();
    Clockwork* child = parent.add(std::make_unique<Clockwork>());
    child->calls = parent.calls;
    child->once(0.1f, &Clockwork::b);
    // 0.095 s is 5.7 steps and falls due in step 6, together with the child's 0.1 s. The child
    // asked first, so b6 precedes a6 although a's time is the earlier.
    parent.once(0.095f, &Clockwork::a);
    parent.once(0, &Clockwork::b);
    pass(1);
    EXPECT_THAT(*parent.calls, ElementsAre("b1", "b6", "a6"));
}

TEST_F(Timers, APendingOneShotKeepsItsTimeAndCanBeAskedForOnceItHasFired) {
    auto& node = show<Clockwork>();
    node.once(1, &Clockwork::a);
    // Ignored, as a is still pending: it fires at step 60 and not at 15.
    node.once(0.25f, &Clockwork::a);
    node.once(0.4f, &Clockwork::again);
    pass(1);
    EXPECT_THAT(*node.calls, ElementsAre("g24", "g54", "a60"));
}

TEST_F(Timers, ARepeatingOneTakesANewIntervalAndCanBeCancelledInTheStepItIsDue) {
    auto& node = show<Clockwork>();
    // Has to be asked for before a: both are due in step 90, and cancel_a must run first to keep
    // a90 out of the list.
    node.once(1.5f, &Clockwork::cancel_a);
    node.every(1, &Clockwork::a);
    node.every(0.5f, &Clockwork::a);
    pass(3);
    EXPECT_THAT(*node.calls, ElementsAre("a30", "a60"));
}

class Actions : public Stage {
protected:
    Sprite* sprite = add_sprite(show<Layer>(), kSquare, {100, 100});
};

TEST_F(Actions, ALongChainOfOddTimesDoesNotDrift) {
    // Each round takes the longer branch, 0.004 + 0.006 = 0.01 s, less than one step. The 1000
    // rounds end at 10 s only if the time left over in a step is carried into the next round.
    sprite->run(sequence(repeat(1000, spawn(wait(0.003f), sequence(wait(0.004f), wait(0.006f)))), hide()));
    pass(10 - kStepSeconds);
    EXPECT_TRUE(sprite->is_visible());
    pass(kStepSeconds);
    EXPECT_FALSE(sprite->is_visible());
}

TEST_F(Actions, EachEndsExactlyOnItsTargetEasedOrNot) {
    for (const Ease& ease : {Ease{}, back_out(), elastic_in(1)}) {
        sprite->set_position({0.1f, 7});
        sprite->run(spawn(move_to(0.37f, {333.3f, -0.7f}, ease), scale_to(0.21f, 0.3f, 0), rotate_to(0.1f, -15)));
        pass(0.37);
        EXPECT_EQ(sprite->position(), (Vec2{333.3f, -0.7f}));
        EXPECT_EQ(sprite->scale(), (Vec2{0.3f, 0}));
        EXPECT_EQ(sprite->rotation(), -15);
    }
}

TEST_F(Actions, EasesOvershootAndWindUp) {
    EXPECT_GT(back_out()(0.6f), 1);
    EXPECT_LT(elastic_in(1)(0.6f), 0);
}

TEST_F(Actions, ToActionsStartFromWhereTheNodeIsWhenTheirTurnComes) {
    sprite->run(sequence(wait(1), spawn(move_to(1, {0, 0}), scale_to(1, 1))));
    pass(0.5);
    // Moved during the wait, so halfway through its turn the move is at 200, from 400 to 0, and
    // the scale at 2, from 3 to 1.
    sprite->set_position({400, 0});
    sprite->set_scale(3);
    pass(1);
    EXPECT_NEAR(sprite->position().x, 200, 0.01);
    EXPECT_NEAR(sprite->scale().x, 2, 0.01);
}

TEST_F(Actions, MovesAddUpAndTheLaterScalingWins) {
    sprite->run(move_to(2, {300, 100}));
    sprite->run(move_by(1, {-50, 10}));
    sprite->run(jump_by(2, {0, 0}, 30, 1));
    sprite->run(scale_to(2, 5));
    sprite->run(scale_to(2, 0));
    // Halfway, x is 100 + 100 - 50 = 150 and y is 100 + 10 + 30 = 140, the jump being at its top.
    // The scalings do not add up: the one to 0 gives 0.5.
    pass(1);
    EXPECT_NEAR(sprite->position().x, 150, 0.01);
    EXPECT_NEAR(sprite->position().y, 140, 0.01);
    EXPECT_NEAR(sprite->scale().x, 0.5, 0.05);
}

TEST_F(Actions, AnAnimationKeepsItsLastFrameWithItsSize) {
    sprite->run(animate({"close.png", "black_bg.png"}, 0.5f));
    pass(0.4);
    EXPECT_EQ(sprite->picture(), "close.png");
    pass(5);
    EXPECT_EQ(sprite->picture(), "black_bg.png");
    EXPECT_EQ(sprite->size(), kDesignSize);
}

TEST_F(Actions, ABlinkEndsWithTheVisibilityItBeganWith) {
    sprite->set_visible(false);
    sprite->run(blink(3, 5));
    int appearances = 0;
    // 200 steps are 3.33 s, enough for the whole blink, and going one step at a time misses no
    // appearance.
    for (int i = 0; i < 200; ++i) {
        const bool before = sprite->is_visible();
        pass(kStepSeconds);
        if (sprite->is_visible() && !before) ++appearances;
    }
    EXPECT_EQ(appearances, 5);
    EXPECT_FALSE(sprite->is_visible());
}

TEST_F(Actions, AnEndlessActionThatTakesNoTimeDoesNotHangTheStep) {
    sprite->run(forever(hide()));
    pass(0.1);
    EXPECT_FALSE(sprite->is_visible());
}

TEST_F(Actions, AParticleBurstSpraysAndDiesDown) {
    const ParticleSystem* burst = sprite->add(std::make_unique<ParticleSystem>("PhaseCompleteParticle.plist"));
    pass(0.2);
    EXPECT_GT(burst->particle_count(), 0U);
    pass(10);
    EXPECT_EQ(burst->particle_count(), 0U);
}

}  // namespace
}  // namespace quill
