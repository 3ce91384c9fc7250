/*
 * Sets stored keys by hand and checks the two functions that read them: one picks the scene to
 * return to, the other opens the next case. Both work on the keys of the TestGame that is alive,
 * so each test makes one first.
 */
#include <climits>

#include "common/progress.h"
#include "support/test_game.h"

namespace quill {
namespace {

TEST(Progress, TheWayBackIsTheFirstMarkerThatIsSet) {
    const std::pair<const char*, Route> last_first[] = {
        {"case_3[1]", Route::Case3Investigation}, {"case_2[2]", Route::Case2Investigation},
        {"case_2[1]", Route::Case2Intro},         {"case_1[52]", Route::Case1Room3},
        {"case_1[51]", Route::Case1Room2},        {"case_1[50]", Route::Case1Room1},
    };
    TestGame game;
    // A marker counts at exactly 2, so values on both sides of it must lead to the map.
    for (const int not_set : {0, 1, 3, -2}) {
        for (const auto& [marker, route] : last_first) game.set(marker, not_set);
        EXPECT_EQ(scene_in_progress(), Route::CaseMap) << not_set;
    }
    // Markers set earlier in the loop stay set. Once case_2[2] is 2, it wins although case_3[1] is
    // 2 as well, which is why the table runs from last to first.
    for (const auto& [marker, route] : last_first) {
        game.set(marker, 2);
        EXPECT_EQ(scene_in_progress(), route) << marker;
    }
}

TEST(Progress, OnlyFinishingTheNewestCaseOpensTheNext) {
    // At INT_MAX there is no next number to store, so nothing may be written.
    const struct {
        int highest_open;
        int finished;
        std::vector<std::string> writes;
    } cases[] = {
        {1, 1, {"store case_level 2", "store case_level_2 2"}},
        {0, 1, {"store case_level 2", "store case_level_2 2"}},  // the first case is open whatever is stored
        {3, 3, {"store case_level 4", "store case_level_2 4"}},
        {2, 1, {}},
        {4, 3, {}},
        {INT_MAX, INT_MAX, {}},
    };
    for (const auto& [highest_open, finished, writes] : cases) {
        TestGame game;
        game.set("case_level", highest_open);
        game.set("case_level_2", finished);
        unlock_next_case();
        EXPECT_EQ(game.events("store"), writes);
    }
}

}  // namespace
}  // namespace quill
