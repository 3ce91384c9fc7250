/*
 * Carries a width and a height as one value, compared exactly.
 */
#pragma once

namespace quill {

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

}  // namespace quill
