#include <set>

#include "support/test_game.h"

namespace quill {
namespace {

/// What the player has collected that the game keeps when a room is built again. The map's pieces and the address
/// have no flag, and a key turned in the safe is back in the panel until the wallet is taken. In Torvane's house the
/// cutter is back until the key is taken, the screwdriver until the fourth bolt is out, and the last bag until the tin
/// in it is taken again, with the evidence.
std::vector<std::string> kept_in_panel(std::vector<std::string> panel) {
    static const std::vector<std::string> kUnkept = {
        "main-pnl_2.png",  "main-pnl_8.png",  "main-pnl_25.png", "main-pnl_26.png",        "main-pnl_27.png",
        "main-pnl_28.png", "main-pnl_29.png", "main-pnl_23.png", "case_1_screwdriver.png", "main-pnl_11.png",
        "main-pnl_12.png", "main-pnl_14.png", "main-pnl_15.png", "main-pnl_16.png"};
    std::erase_if(panel, [](const std::string& icon) { return std::ranges::count(kUnkept, icon) > 0; });
    return panel;
}

long things_to_find(const std::vector<SpriteView>& sprites) {
    return std::ranges::count_if(sprites, [](const SpriteView& view) {
        return view.picture.starts_with("case_1_other_obj_") && view.opacity == 255;
    });
}

// The case map that it ends on sets the step flags back, so they are read from the writes.
TEST(Case1Walkthrough, SolvesItFromTheFirstLaunchAndOpensCase2) {
    TestGame game;
    ASSERT_NO_THROW(game.run_file(walkthrough(1)));
    EXPECT_EQ(game.key("case_level"), 2);
    EXPECT_EQ(game.key("case_level_2"), 2);
    EXPECT_EQ(game.scene(), "LevelScreen");

    std::set<int> done;
    for (const std::string& write : game.events("store")) {
        int step = 0;
        int value = 0;
        if (std::sscanf(write.c_str(), "store case_1[%d] %d", &step, &value) == 2 && value == 2) done.insert(step);
    }
    // Every step of the three rooms and the markers of the rooms: the whole of the case's range, bar two unused.
    std::set<int> story;
    for (int step = 1; step <= 59; ++step) story.insert(step);
    story.erase(13);
    story.erase(53);
    EXPECT_EQ(done, story);
}

TEST(Case1Walkthrough, AHelpTripAtAnyStepKeepsWhatHasAFlagAndTheCaseGoesOn) {
    const auto check = [](TestGame& game, const std::vector<SpriteView>& before) {
        const std::vector<SpriteView> after = game.sprites();
        EXPECT_EQ(after.front().picture, before.front().picture) << "the room, or the view of it";
        EXPECT_EQ(kept_in_panel(panel_of(after)), kept_in_panel(panel_of(before)));
        EXPECT_EQ(things_to_find(after), things_to_find(before));
    };
    EXPECT_GE(take_every_help_trip(1, check), 76) << "a trip from every page in the rooms";
}

}  // namespace
}  // namespace quill
