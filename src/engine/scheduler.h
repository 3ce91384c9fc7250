#pragma once

#include <cstdint>
#include <vector>

namespace quill {

class Node;

/// A member function that a node has asked to have called. It is given the time waited, in seconds.
using TimedMember = void (Node::*)(float);

/// The timers of one node. They count steps of their own, so they start when the node's scene does.
class Scheduler {
public:
    /// A timer whose time has come. Tickets grow in the order timers are asked for, across all nodes.
    struct Due {
        std::uint64_t ticket;
        Node* node;
    };

    /// Changes nothing if the member is still pending.
    void once(float delay, TimedMember member);
    /// Changes only the interval if the member is already scheduled.
    void every(float interval, TimedMember member);
    void cancel(TimedMember member);

    /// Lets one step pass, and adds the timers that are now due.
    void tick(Node& owner, std::vector<Due>& due);
    /// Calls a due timer's member, unless an earlier one of the same step has cancelled it.
    void fire(const Due& due);

private:
    struct Timer {
        TimedMember member;
        std::uint64_t ticket;
        long period;
        bool repeats;
        long waited = 0;
    };

    Timer* find(TimedMember member);

    std::vector<Timer> timers_;
};

}  // namespace quill
