#pragma once

#include "common/sprites.h"

namespace quill::case1::room2 {

/// The sixteen things to be found in the clutter. They lie somewhere else every time the room is built.
class HiddenObjects {
public:
    HiddenObjects() = default;
    /// Adds them, scaled out, and counts those that were found on an earlier visit.
    explicit HiddenObjects(Node& parent);

    /// Shows those that are still to be found.
    void show() const;
    /// Finds the first under the finger, if there is one.
    bool find_at(Vec2 point) const;
    [[nodiscard]] bool are_all_found() const;

private:
    std::vector<Sprite*> objects_;
};

}  // namespace quill::case1::room2
