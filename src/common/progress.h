#pragma once

#include <string>
#include <string_view>

#include "common/routes.h"

namespace quill {

/// The keys of the store, which are how the menus and the cases tell each other where the player stands.
namespace keys {
inline constexpr std::string_view kSeeded = "temp";
inline constexpr std::string_view kHighestOpenCase = "case_level";
inline constexpr std::string_view kCaseLastOpened = "case_level_2";
inline constexpr std::string_view kRated = "chack_lock_level";
inline constexpr std::string_view kLanguage = "set_language";
}  // namespace keys

/// Every write of the game is flushed at once.
void write_flushed(std::string_view key, int value);

/// One of a case's sixty flags: a step that is done or not, or a marker for the scene the player is in.
struct StepFlag {
    int case_number;
    int index;

    [[nodiscard]] std::string key() const;
    [[nodiscard]] bool is_set() const;
    /// Not the opposite of is_set: a flag that was never written is neither.
    [[nodiscard]] bool is_clear() const;
    void set() const;
    void clear() const;
};

/// A case's flags under the names of its story: `Step` is an enum whose values are their indices.
template <class Step>
struct StepFlags {
    int case_number;

    [[nodiscard]] bool is_done(Step step) const { return flag(step).is_set(); }
    void mark_done(Step step) const { flag(step).set(); }
    [[nodiscard]] constexpr StepFlag flag(Step step) const { return {case_number, static_cast<int>(step)}; }
};

/// Set while the player is in that scene, so that the help screen can lead back to it.
namespace markers {
inline constexpr StepFlag kCase1Room1{1, 50};
inline constexpr StepFlag kCase1Room2{1, 51};
inline constexpr StepFlag kCase1Room3{1, 52};
inline constexpr StepFlag kCase2Counter{2, 1};
inline constexpr StepFlag kCase2Investigation{2, 2};
inline constexpr StepFlag kCase3Investigation{3, 1};
}  // namespace markers

/// Writes the values a new player starts with, unless an earlier launch has.
void seed_first_run();
/// Starts every case afresh.
void reset_step_flags();
/// The scene that the markers say the player is in, or the case map.
Route scene_in_progress();
[[nodiscard]] bool is_case_open(int case_number);
/// At the end of a case: opens the next one, unless this was an earlier case played again.
void unlock_next_case();

}  // namespace quill
