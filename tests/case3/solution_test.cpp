#include "support/test_game.h"

namespace quill {
namespace {

using testing::ElementsAreArray;

/// Where a returning player stands: the last place that the store remembers, by the step that got there.
std::string remembered_place(const TestGame& game) {
    const std::pair<int, std::string> places[] = {
        {24, "case_3_mall-5-4.jpg"},   {19, "case_3_mall-4-3.jpg"},  {16, "case_3_mall-3_BG.jpg"},
        {11, "case_3_parking_bg.png"}, {9, "case_3_house-2_BG.png"}, {6, "case_3_victim-house_BG.jpg"},
        {0, "case_3_murder_bg.jpg"},
    };
    for (const auto& [step, background] : places) {
        if (step == 0 || game.has_done(3, step)) return background;
    }
    return {};
}

bool shows(const std::vector<SpriteView>& sprites, std::string_view picture) {
    return std::ranges::any_of(sprites, [picture](const SpriteView& view) { return view.picture == picture; });
}

/// Leaves out the unseen tap zones: one that was used may be back, where nothing can drop on it any more. The arrow
/// comes back with the picture it had in the car park, pointing the same way.
std::vector<std::string> sorted_pictures(const std::vector<SpriteView>& sprites) {
    std::vector<std::string> names;
    for (const SpriteView& view : sprites) {
        if (view.picture == "hidden_object.png") continue;
        names.push_back(view.picture == "murder-arrow copy.png" ? "case_3_murder-arrow.png" : view.picture);
    }
    std::ranges::sort(names);
    return names;
}

TEST(Case3, TheWalkthroughSolvesItFromTheLaunchAndFinishesTheGame) {
    TestGame game;
    ASSERT_NO_THROW(game.run_file(walkthrough(3)));

    EXPECT_EQ(game.key("case_level"), 4);
    EXPECT_EQ(game.key("case_level_2"), 4);
    // Every step of the story is written as it is done, in the order of the story.
    std::vector<int> done;
    for (const std::string& write : game.events("store")) {
        int step = 0;
        int value = 0;
        if (std::sscanf(write.c_str(), "store case_3[%d] %d", &step, &value) != 2 || value != 2) continue;
        if (std::ranges::count(done, step) == 0) done.push_back(step);
    }
    std::vector<int> story(27);
    std::iota(story.begin(), story.end(), 1);
    std::erase(story, 13);
    EXPECT_THAT(done, ElementsAreArray(story));
}

TEST(Case3, AfterEveryHelpTripThePlayerIsBackWhereTheStoreSaysWithTheItemsFoundAndCanFinish) {
    const int trips = take_every_help_trip(3, [](TestGame& game, const std::vector<SpriteView>& before) {
        const std::vector<SpriteView> after = game.sprites();
        EXPECT_EQ(after.front().picture, remembered_place(game));
        // Where the store remembers the place itself, all of it comes back as it was, bar an open close-up.
        if (before.front().picture == after.front().picture && !shows(before, "close.png")) {
            EXPECT_EQ(sorted_pictures(after), sorted_pictures(before));
        }
        // At the mall the panel is put away, and the store has no step for being there.
        if (shows(before, "case_3_pnl.png")) {
            EXPECT_EQ(panel_of(after), panel_of(before));
        }
        EXPECT_FALSE(shows(after, "close.png"));
    });
    EXPECT_GE(trips, 45);  // every page from the murder scene to the last map, bar those with input off
}

}  // namespace
}  // namespace quill
