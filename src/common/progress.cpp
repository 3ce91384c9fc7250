/*
 * Keeps the player's progress in the store: which cases are open, which steps are done and which
 * scene is in progress. Seeding fills in starting values, the flags record steps and scenes, and
 * unlock_next_case moves the player on. The writes here go through write_flushed, so each is
 * flushed before the next begins.
 */
#include "common/progress.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/text.h"

namespace quill {
namespace {

constexpr int kCases = 3;
constexpr int kFlagsPerCase = 60;
constexpr int kClear = 1;
constexpr int kSet = 2;

struct WayBack {
    StepFlag marker;
    Route route;
};

// Searched from the top, so if several markers are set the earliest row wins.
constexpr WayBack kWaysBack[] = {
    {markers::kCase1Room1, Route::Case1Room1},
    {markers::kCase1Room2, Route::Case1Room2},
    {markers::kCase1Room3, Route::Case1Room3},
    {markers::kCase2Counter, Route::Case2Intro},
    {markers::kCase2Investigation, Route::Case2Investigation},
    {markers::kCase3Investigation, Route::Case3Investigation},
};

int highest_open_case() {
    // The first case is never locked, whatever a damaged save says.
    return std::max(store().get(keys::kHighestOpenCase), 1);
}

}  // namespace

void write_flushed(std::string_view key, int value) {
    store().set(key, value);
    store().flush();
}

std::string StepFlag::key() const {
    // Flag 50 of case 1 is stored as "case_1[50]". Changing this format would cut existing saves
    // off from their flags.
    return formatted("case_%d[%d]", case_number, index);
}

bool StepFlag::is_set() const {
    return store().get(key()) == kSet;
}

bool StepFlag::is_clear() const {
    return store().get(key()) == kClear;
}

void StepFlag::set() const {
    write_flushed(key(), kSet);
}

void StepFlag::clear() const {
    write_flushed(key(), kClear);
}

void seed_first_run() {
    if (store().get(keys::kSeeded) == 1) return;
    // A save that lost only its mark keeps what it holds.
    const auto seed = [](std::string_view key, int value) {
        if (!store().holds(key)) write_flushed(key, value);
    };
    seed(keys::kHighestOpenCase, 1);
    seed(keys::kCaseLastOpened, 1);
    for (int case_number = 1; case_number <= kCases; ++case_number) {
        for (int index = 1; index <= kFlagsPerCase; ++index) seed(StepFlag{case_number, index}.key(), kClear);
    }
    // Last, so that a first launch which is cut short is made good by the next.
    write_flushed(keys::kSeeded, 1);
}

// Writes the clear value rather than removing keys, and leaves the open cases as they are.
void reset_step_flags() {
    for (int index = 1; index <= kFlagsPerCase; ++index) {
        for (int case_number = 1; case_number <= kCases; ++case_number) StepFlag{case_number, index}.clear();
    }
}

Route scene_in_progress() {
    for (const WayBack& way : kWaysBack) {
        if (way.marker.is_set()) return way.route;
    }
    return Route::CaseMap;
}

bool is_case_open(int case_number) {
    return highest_open_case() >= case_number;
}

void unlock_next_case() {
    const int finished = store().get(keys::kCaseLastOpened);
    // If both values are 2, both become 3. If the highest is 3 and the last opened is 2, nothing
    // changes. The limit test keeps finished + 1 from overflowing.
    if (highest_open_case() != finished || finished == std::numeric_limits<int>::max()) return;
    write_flushed(keys::kHighestOpenCase, finished + 1);
    write_flushed(keys::kCaseLastOpened, finished + 1);
}

}  // namespace quill
