#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "common/sprites.h"

namespace quill {

/// A family of close-ups that share a close button. A tap marks one; a moment later the screen's open function shows
/// the first that is marked, and its close function hides all that are. `Id` is an enum in that order.
template <class Id>
class CloseUps {
public:
    struct Group {
        /// Scaled in when it opens, and out when it closes.
        std::vector<Node*> nodes = {};
        /// Whatever else happens then, after the nodes have been scaled.
        std::function<void()> on_open = {};
        std::function<void()> on_close = {};
    };

    void define(Id id, Group group) { entries_[id].group = std::move(group); }

    void mark(Id id) { entries_.at(id).marked = true; }
    /// From the tap until the close function has run, whether or not the close-up came to be shown.
    [[nodiscard]] bool is_marked(Id id) const { return entries_.at(id).marked; }
    /// Whether one has been shown since the close function last ran.
    [[nodiscard]] bool is_open() const { return open_; }

    /// False if none is marked, as when the close function ran between the tap and this. Nothing is open then: there
    /// would be no close button to get out of it by.
    bool open_first_marked() {
        for (const auto& [id, entry] : entries_) {
            if (!entry.marked) continue;
            open_ = true;
            scale_in(entry.group.nodes);
            if (entry.group.on_open) entry.group.on_open();
            return true;
        }
        return false;
    }

    /// Closes them in the order of `Id`, after those named here.
    void close_marked(std::initializer_list<Id> first = {}) {
        open_ = false;
        for (const Id id : first) close(entries_.at(id));
        for (auto& entry : entries_) close(entry.second);
    }

private:
    struct Entry {
        Group group;
        bool marked = false;
    };

    static void close(Entry& entry) {
        if (!entry.marked) return;
        entry.marked = false;
        scale_out(entry.group.nodes);
        if (entry.group.on_close) entry.group.on_close();
    }

    std::map<Id, Entry> entries_;
    bool open_ = false;
};

}  // namespace quill
