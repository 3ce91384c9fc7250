#pragma once

#include <array>
#include <string_view>

/// The answers to the game's locks. The clue pictures are drawn from these too (tools/pack), so the two cannot
/// disagree.
namespace quill::codes {

// Case 1. Wheel combinations are the digits as the wheels show them.
inline constexpr std::string_view kSmallLocker = "738";
inline constexpr std::string_view kPhone = "4152";
inline constexpr std::array<std::string_view, 3> kComputerPasswords = {"TORVANE@475", "torvane@475", "Torvane@475"};
inline constexpr std::string_view kBag = "5207";
inline constexpr std::string_view kLastBag = "6184";

// Case 2.
inline constexpr std::string_view kLaptop = "3047";

}  // namespace quill::codes
