#pragma once

#include <string_view>

namespace quill {

class Console {
public:
    virtual ~Console() = default;

    /// A line of the debug log. Only called while that log is on.
    virtual void debug(std::string_view line) = 0;
    /// Something went wrong that the player should hear of, though the game may go on.
    virtual void problem(std::string_view line) = 0;
};

}  // namespace quill
