/*
 * Plays the arrest that ends case 3, from the tap on the map icon to the return of input, for two
 * players who differ only in their stored progress. Each gets a new game with steps 1 to 27
 * already done. The timeline must match entry by entry, while the pictures need only include the
 * ones named.
 */
#include "common/sprites.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::ElementsAreArray;
using testing::IsSupersetOf;

struct Player {
    std::string_view who;
    int highest_open_case;
    int last_opened_case;
    std::vector<std::string> unlocking;  ///< what the popup writes
};

// Times count from the tap on the murderer's address; the arrest begins half a second later.
TEST(Case3Finale, ArrestsTheMurdererJailsHimAndOpensThePopupWithInputBackAfterTenAndAHalf) {
    // Only the player whose highest open case is still 3 gets case 4 unlocked, with both keys
    // going to 4 at 9.000. With 4 already open the list is empty, so a store write of any kind
    // fails the test.
    const Player players[] = {
        {"first time", 3, 3, {"9.000 store case_level 4", "9.000 store case_level_2 4"}},
        {"once more", 4, 3, {}},
    };
    for (const Player& player : players) {
        SCOPED_TRACE(player.who);
        TestGame game;
        game.set("temp", 1);
        game.set("case_level", player.highest_open_case);
        game.set("case_level_2", player.last_opened_case);
        std::vector<int> steps(27);
        std::iota(steps.begin(), steps.end(), 1);
        game.start_at("case_3_investigation", 3, steps);
        game.tap("case_3_map-icon.png");
        game.wait(0.5);

        game.clear_events();
        game.tap("case_3_point.png");  // the murderer's, added last and so drawn on top
        // Input went off with the tap before, so neither this tap nor the back key may add a sound
        // or a scene change to the list.
        game.tap({512, 384});
        game.back();
        game.wait(10.6);

        std::vector<std::string> expected = {"0.000 sound select.mp3",
                                             "0.000 input off",
                                             "0.100 sound Common_close.mp3",
                                             "1.000 sound arrest_1.mp3",
                                             "5.000 sound handle_open.mp3",
                                             "6.000 sound Well Done Boys Mission is Complete-1.mp3",
                                             "9.000 sound touch-on-hair-layer.mp3",
                                             "9.000 java AppLovin_FullAd"};
        // The order counts, so these go in after the ad at 9.000 and before input returns at
        // 10.500.
        expected.insert(expected.end(), player.unlocking.begin(), player.unlocking.end());
        expected.emplace_back("10.500 input on");
        EXPECT_THAT(game.timeline({"sound", "java", "store", "input", "scene"}), ElementsAreArray(expected));
        EXPECT_THAT(game.pictures(), IsSupersetOf({"case_3_jail-bg.png", "case_3_murderer.png", "case_3_jail-1.png",
                                                   "level_popup.png", "Setting_Menu.png", "Setting_Video-Ads.png"}));
        EXPECT_EQ(game.place_of("case_3_jail-1.png"), kCentre);
    }
}

}  // namespace
}  // namespace quill
