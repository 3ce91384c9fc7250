/*
 * Counts whole steps for a node's timers and calls their members when due. tick just reports which
 * are due; fire then looks each one up by its ticket, so a timer cancelled in between is not
 * called. A member has at most one timer here.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace quill {
namespace {

long period_of(float seconds) {
    // A delay of 0 still waits one step.
    return std::max(1L, steps_in(seconds));
}

}  // namespace

void Scheduler::once(float delay, TimedMember member) {
    if (!find(member)) timers_.push_back({member, director().next_ticket(), period_of(delay), false});
}

void Scheduler::every(float interval, TimedMember member) {
    if (Timer* timer = find(member)) {
        // The ticket and the steps already waited are kept, and a pending one-shot stays a
        // one-shot.
        timer->period = period_of(interval);
    } else {
        timers_.push_back({member, director().next_ticket(), period_of(interval), true});
    }
}

void Scheduler::cancel(TimedMember member) {
    std::erase_if(timers_, [member](const Timer& timer) { return timer.member == member; });
}

void Scheduler::tick(Node& owner, std::vector<Due>& due) {
    for (Timer& timer : timers_) {
        if (++timer.waited >= timer.period) due.push_back({timer.ticket, &owner});
    }
}

void Scheduler::fire(const Due& due) {
    const auto timer = std::ranges::find(timers_, due.ticket, &Timer::ticket);
    if (timer == timers_.end()) return;

    const TimedMember member = timer->member;
    // The member is told the time really waited, counted in steps and turned into seconds.
    const auto waited = static_cast<float>(std::exchange(timer->waited, 0)) / kStepsPerSecond;
    // Gone before the call, so that the member can ask for itself again.
    if (!timer->repeats) timers_.erase(timer);
    (due.node->*member)(waited);
}

Scheduler::Timer* Scheduler::find(TimedMember member) {
    const auto timer = std::ranges::find(timers_, member, &Timer::member);
    return timer == timers_.end() ? nullptr : &*timer;
}

}  // namespace quill
