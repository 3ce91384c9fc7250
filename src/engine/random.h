#pragma once

#include <cstdint>
#include <random>

namespace quill {

/// The same seed gives the same numbers everywhere, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }
    /// From 0 to limit - 1.
    int below(int limit) { return static_cast<int>(next() % static_cast<std::uint32_t>(limit)); }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 8) * 0x1p-24f; }

private:
    std::mt19937 generator_;
};

}  // namespace quill
