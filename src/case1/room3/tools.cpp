// The cutter and the key, the blade and the screwdriver.

#include "case1/room3/case_1_investigation_3.h"
#include "common/investigation/drag.h"
#include "common/investigation/flight.h"

namespace quill {

using namespace case1::room3;

namespace {

/// Where the screwdriver is set to each bolt.
constexpr Vec2 kScrewdriverAt[LastBag::kBolts] = {{200, 523}, {695, 521}, {197, 283}, {693, 287}};

/// How the partition hangs from the last bolt that holds it.
struct Hanging {
    Vec2 at;
    Vec2 anchor;
    float degrees;
};
// Indexed by the bolt that is still in, in the order of kScrewdriverAt. The anchor is that bolt's
// corner of the partition: bolt 0, the upper left one at {200, 523}, has {0, 1}. Left-hand corners
// tilt by 15 degrees, right-hand ones by -15.
constexpr Hanging kHangings[LastBag::kBolts] = {
    {{256, 557}, {0, 1}, 15},
    {{769, 556}, {1, 1}, -15},
    {{254, 288}, {0, 0}, 15},
    {{769, 286}, {1, 0}, -15},
};

}  // namespace

void case_1_investigation_3::take_cutter() {
    pause_input(2.5f);
    play("select_itemicon1.mp3");
    constexpr Flight kFlight{
        .peak = 1.2f, .settle_time = 1, .travel_time = 1, .arrives_at = 0.2f, .vanish_time = 0.001f};
    close_up_cutter_->run(fly_to({702, 45}, kFlight));
    room_cutter_->run(scale_after(2.4f, 0));
    panel_[Icon::Cutter]->run(scale_after(2.4f, 1, 0.001f));
    kSteps.mark_done(Step::CutterTaken);
}

// The cutter is used up at once, so that it cannot cut again.
void case_1_investigation_3::cut_pipes() {
    pause_input(5);
    drag_ = Drag::None;
    scale_out(panel_[Icon::Cutter]);
    scale_in(pipes_.saw);
    play("cuttingspray.mp3");
    once(0.01f, &case_1_investigation_3::pipe_cutting);
    pipes_.cut_through(1);
    pipes_.saw->run(scale_after(4.5f, 0));
    // Armed at once, but input is paused for 5 s, so the key cannot be taken before the saw has
    // gone at 4.5 s.
    arm(pipes_.key);
}

void case_1_investigation_3::pipe_cutting(float) {
    // Each pass takes 0.2 + 0.5 + 0.2 + 0.5 = 1.4 s, so the three end after 4.2 s, before
    // cut_pipes removes the saw at 4.5 s.
    pipes_.saw->run(repeat(3, sequence(wait(0.2f), move_to(0.5f, {503, 444}), wait(0.2f), move_to(0.5f, {593, 382}))));
}

void case_1_investigation_3::take_key() {
    play("select_itemicon1.mp3");
    pause_input(2.6f);
    pipes_.key_taken = true;
    pipes_.key->run(fly_to(panel_.slot(Icon::Key), {.peak = 1.5f, .settle_time = 1, .travel_time = 1}));
    pipes_.key->run(scale_after(2.5f, 0));
    panel_[Icon::Key]->run(scale_after(2.5f, 1));
    kSteps.mark_done(Step::KeyTaken);
}

// The key is used up in the lock, like the cutter on the pipes.
void case_1_investigation_3::turn_key() {
    constexpr float kFrameTime = 0.5f;
    pause_input(2.5f);
    drag_ = Drag::None;
    kSteps.mark_done(Step::ClockOpened);
    clock_.keyhole->run(move_to(kFrameTime, {526, 408}));
    clock_.keyhole->run(scale_after(1, 0));
    clock_.face->run(sequence(wait(1.5f), animate(numbered("case_1_clock_anim_%d.png", 1, 2), kFrameTime)));
    // The 2 s are the wait of 1.5 s plus one frame of 0.5 s: the face shifts as its second picture
    // comes up.
    clock_.face->run(sequence(wait(2), move_to(0.01f, {570, 409})));
    arm(panel_[Icon::ClockPiece]);
}

void case_1_investigation_3::take_blade() {
    pause_input(2);
    bag_.blade_taken = true;
    bag_.blade->run(bounce(1.5f, 1, 0.5f));
    bag_.blade->run(sequence(wait(1), move_to(1, Bag::kBladeSlot)));
    kSteps.mark_done(Step::BladeTaken);
}

void case_1_investigation_3::cut_cover() {
    play("sfx_complete.mp3");
    pause_input(5);
    Sprite* const blade = bag_.blade;
    constexpr Vec2 kCorners[] = {{779, 516}, {780, 295}, {332, 295}, {332, 516}};
    blade->set_position(kCorners[3]);
    // Once round the cover from the upper left corner: 0.5 s + 4 sides of 1 s = 4.5 s, when the
    // blade vanishes and the cover starts to drop. The drop takes another 0.5 s, up to the end of
    // the pause.
    blade->run(sequence(wait(0.5f), move_to(1, kCorners[0]), move_to(1, kCorners[1]), move_to(1, kCorners[2]),
                        move_to(1, kCorners[3])));
    blade->run(sequence(wait(4.5f), spawn(scale_to(0.01f, 0), move_to(0.01f, {10000, 50000}))));
    last_bag_.cover->run(sequence(wait(4.5f), move_by(0.5f, {0, -250}), scale_to(0.0001f, 0)));
    last_bag_.cover_cut = true;
    arm(screwdriver_);
    kSteps.mark_done(Step::CoverCut);
}

// Puts things straight into the state that cut_cover ends in, with no animation, sound or pause,
// and without marking the step.
void case_1_investigation_3::leave_cover_cut() {
    last_bag_.cover_cut = true;
    scale_out(last_bag_.cover, bag_.blade);
    arm(screwdriver_);
}

// Three bolts out, and the partition swings on the last; the fourth, and it falls away with the screwdriver's work
// done.
void case_1_investigation_3::unscrew(std::size_t bolt) {
    play("sfx_complete.mp3");
    pause_input(3.2f);
    screwdriver_->set_position(kScrewdriverAt[bolt]);
    Sprite* const screw = last_bag_.bolts[bolt];
    // The target is worked out once, before the first turn, so the screw rises by 2 in all and not
    // by 2 per turn. The three turns fill the 3 s before it vanishes.
    screw->run(repeat(3, spawn(rotate_by(1, 356), move_to(1, screw->position() + Vec2{0, 2}))));
    screw->run(scale_after(3, 0, 0.001f));
    screw->run(sequence(wait(3.1f), move_to(0.001f, {5000, 200})));
    // bolts_out has to equal the number of true flags in bolt_out, so the bolt passed in must be
    // one that is still in.
    last_bag_.bolt_out[bolt] = true;
    ++last_bag_.bolts_out;
    if (last_bag_.bolts_out == 3) once(3, &case_1_investigation_3::change_frame);
    if (last_bag_.bolts_out < static_cast<int>(LastBag::kBolts)) return;
    drag_ = Drag::None;
    last_bag_.partition->run(scale_after(3.2f, 0, 0.001f));
    screwdriver_->run(scale_after(3.5f, 0, 0.001f));
    last_bag_.partition_off = true;
    arm(last_bag_.bag);
    kSteps.mark_done(Step::PartitionOff);
}

void case_1_investigation_3::change_frame(float) {
    // With bolts 0, 1 and 3 out, the first false flag is at index 2, so the partition is pinned at
    // {254, 288} by its lower left corner and turns to 15 degrees.
    const auto holding = std::ranges::find(last_bag_.bolt_out, false);
    if (holding == last_bag_.bolt_out.end()) return;
    const Hanging& hanging = kHangings[holding - last_bag_.bolt_out.begin()];
    last_bag_.partition->set_position(hanging.at);
    last_bag_.partition->set_anchor(hanging.anchor);
    last_bag_.partition->run(rotate_to(0.5f, hanging.degrees));
}

// Resets only the picture and the place; drag_ and the arming stay as they are.
void case_1_investigation_3::put_screwdriver_back() {
    screwdriver_->set_picture("case_1_screwdriver.png");
    screwdriver_->set_position({167, 42});
}

void case_1_investigation_3::leave_partition_off() {
    arm(last_bag_.bag);
    last_bag_.partition_off = true;
    // Flags and count are set together, so that they agree as they do after the fourth bolt in
    // unscrew.
    last_bag_.bolt_out.fill(true);
    last_bag_.bolts_out = static_cast<int>(LastBag::kBolts);
    scale_out(last_bag_.partition, last_bag_.bolts, screwdriver_);
}

}  // namespace quill
