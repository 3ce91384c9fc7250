// Torvane's bag and the last bag, each with four digit wheels, and the evidence in the last.

#include "case1/room3/case_1_investigation_3.h"

namespace quill {

using namespace case1::room3;

void case_1_investigation_3::turn_bag_wheel(Vec2 at) {
    if (bag_.lock.turn_at(at)) play("click_3.mp3");
}

void case_1_investigation_3::turn_black_number(Vec2 at) {
    constexpr std::size_t kLastWheel = 3;
    // The wheel index counts from zero, so 3 is the fourth wheel, which has its own sound. A tap
    // that turns no wheel is silent.
    if (const auto wheel = last_bag_.lock.turn_at(at)) play(*wheel == kLastWheel ? "touchWrong.mp3" : "click_3.mp3");
}

void case_1_investigation_3::try_bag_lock() {
    // Called at the end of touches, so it first makes sure that this bag's close-up is marked and
    // then tries the lock.
    if (!close_ups_.is_marked(CloseUp::Bag) || !bag_.lock.try_open()) return;
    bag_.open = true;
    // The open bag is shown half a second later. If the close-up has been closed by then, bag_open
    // leaves the item and the blade hidden.
    once(0.5f, &case_1_investigation_3::bag_open);
    kSteps.mark_done(Step::BagOpened);
}

void case_1_investigation_3::take_bag_item() {
    play("click_3.mp3");
    pause_input(2);
    spend(bag_.item);
    bag_.item_taken = true;
    bag_.item->run(bounce(1.5f, 1, 0.5f));
    // Runs beside the bounce and waits 1 s before moving, so the item reaches its slot after 2 s,
    // when the input pause ends.
    bag_.item->run(sequence(wait(1), move_to(1, Bag::kItemSlot)));
    kSteps.mark_done(Step::BagItemTaken);
    // Taking this item is what makes the last bag reachable.
    last_bag_opener_.available = true;
}

void case_1_investigation_3::take_last_bag() {
    pause_input(2.5f);
    constexpr Vec2 kIntoPanel{295, 40};
    last_bag_.bag->run(move_to(1, kIntoPanel));
    // The wheels are separate sprites, so they must travel and shrink along with the bag.
    for (Sprite* wheel : last_bag_.lock.wheels()) wheel->run(move_to(1, kIntoPanel - Vec2{10, 0}));
    last_bag_.bag->run(scale_after(1, 0));
    for (Sprite* wheel : last_bag_.lock.wheels()) wheel->run(scale_after(1, 0));
    panel_[Icon::LastBag]->run(scale_after(1, 1));
    kSteps.mark_done(Step::LastBagTaken);
    last_bag_.taken = true;
    scale_out(last_bag_opener_.zone);
    // Moved far off as well as scaled out, so the zone is out of reach of later taps.
    park(last_bag_opener_.zone, {5000, 1000});
}

void case_1_investigation_3::try_last_bag_lock() {
    if (!close_ups_.is_marked(CloseUp::OpenedLastBag) || !last_bag_.lock.try_open()) return;
    play("hair-colour-done.mp3");
    scale_out(bag_.item);  // its slip of paper has told all it can
    pause_input(2);
    last_bag_.leave_open();
    scale_in(last_bag_.item);
    kSteps.mark_done(Step::LastBagOpened);
}

void case_1_investigation_3::take_last_bag_item() {
    pause_input(1.5f);
    play("touchWrong.mp3");
    last_bag_.item_taken = true;
    last_bag_.item->run(move_to(1.5f, panel_.slot(Icon::BagItem)));
    last_bag_.item->run(scale_after(1.4f, 0));
    // The icon grows as the flying item vanishes at 1.4 s, and the last bag's icon leaves the
    // panel at the same moment.
    panel_[Icon::BagItem]->run(scale_after(1.4f, 1, 0.1f));
    panel_[Icon::LastBag]->run(scale_after(1.4f, 0));
}

// The third of them starts the scanner at once: the take ends with input off, so no touch would be left to end.
void case_1_investigation_3::collect(std::size_t evidence) {
    play("touchWrong.mp3");
    // Stops a second take of the same evidence, though the sound has already played.
    if (evidence_.taken[evidence]) return;
    Sprite* const item = evidence_.items[evidence];
    const Icon icon = Evidence::icon(evidence);
    TouchOff();
    item->run(sequence(scale_to(1.2f, 0.5f), scale_to(0.5f, 1)));
    // The wait of 1 s and the move of 1.5 s end at 2.5 s, when the item gives way to its icon.
    // Input returns at 2.6 s, just after that.
    item->run(sequence(wait(1), spawn(move_to(1.5f, panel_.slot(icon)), scale_to(1.5f, 0.5f))));
    item->run(scale_after(2.5f, 0));
    panel_[icon]->run(scale_after(2.5f, 1));
    // Marked before the test below, so that the item now in flight counts towards the full set.
    evidence_.taken[evidence] = true;
    if (evidence_.all_taken()) {
        start_scanner();
    } else {
        once(2.6f, &Screen::TouchOn);
    }
}

}  // namespace quill
