#include "support/test_game.h"

namespace quill {
namespace {

/// What the player has collected that the game keeps when a room is built again. The map's pieces and the address
/// have no flag, and a key turned in the safe is back in the panel until the wallet is taken.
std::vector<std::string> kept_in_panel(std::vector<std::string> panel) {
    static const std::vector<std::string> kUnkept = {"main-pnl_2.png",  "main-pnl_8.png",  "main-pnl_25.png",
                                                     "main-pnl_26.png", "main-pnl_27.png", "main-pnl_28.png",
                                                     "main-pnl_29.png"};
    std::erase_if(panel, [](const std::string& icon) { return std::ranges::count(kUnkept, icon) > 0; });
    return panel;
}

long things_to_find(const std::vector<SpriteView>& sprites) {
    return std::ranges::count_if(sprites, [](const SpriteView& view) {
        return view.picture.starts_with("case_1_other_obj_") && view.opacity == 255;
    });
}

TEST(Case1Walkthrough, LeadsFromTheFirstLaunchIntoTorvanesHouse) {
    TestGame game;
    stand_in_if_missing(game, Route::Case1Room3, "case_1_investigation_3");
    ASSERT_NO_THROW(game.run_file(walkthrough(1)));
    for (const int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 30, 45, 52}) {
        EXPECT_TRUE(game.has_done(1, step)) << step;
    }
    EXPECT_FALSE(game.has_done(1, 50));
    EXPECT_FALSE(game.has_done(1, 51));
}

TEST(Case1Walkthrough, AHelpTripAtAnyStepKeepsWhatHasAFlagAndTheCaseGoesOn) {
    const auto check = [](TestGame& game, const std::vector<SpriteView>& before) {
        const std::vector<SpriteView> after = game.sprites();
        EXPECT_EQ(after.front().picture, before.front().picture) << "the room, or the view of it";
        EXPECT_EQ(kept_in_panel(panel_of(after)), kept_in_panel(panel_of(before)));
        EXPECT_EQ(things_to_find(after), things_to_find(before));
    };
    const auto at_torvanes_house = [](Player& player) { return player.sees("case_1_elian_house.jpg"); };
    EXPECT_GE(take_every_help_trip(1, check, at_torvanes_house), 43) << "a trip from every page in the rooms";
}

}  // namespace
}  // namespace quill
