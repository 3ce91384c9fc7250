/*
 * Opens screens directly with start_at() and checks how they make room for a banner, how they turn
 * a touch into a place, and where the back key leads. The banner option is the scale that a screen
 * ends up with, 1 meaning full height. Most evidence comes from the log events, which are recorded
 * because the tests ask for them.
 */
#include "common/sprites.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct MenuScreen {
    const char* name;
    const char* background;
    // Seconds from the opening of the screen until it has its final scale.
    double scaling_time;
    // The word before _VIEW_SCALE in the line that the screen logs.
    const char* scale_log;
};

constexpr MenuScreen kMenuScreens[] = {
    {"Mainscreen", "main-bg.png", 1, "Velmoth"},
    {"LevelScreen", "lvl-bg.png", 1, "Velmoth"},
    {"LevelScreen_2", "level_coming-soon.png", 1, "Velmoth"},
    {"LevelScreen_Help", "lvl-BG.jpg", 1, "korvit"},
    {"LevelScreen_Guide", "lvl-BG.jpg", 1, "Velmoth"},
    {"level_1", "case_1_1.jpg", 1, "Velmoth"},
    {"level_2", "case_2_1.jpg", 1, "Velmoth"},
    {"level_3", "case_3_1.jpg", 1, "Velmoth"},
    {"GamesLink_Screen", "main-BG_giude.png", 0.2, "korvit"},
    {"Rate_Us_Popup_screen", "black_bg.png", 0, "korvit"},
};

TEST(Banner, IsAskedAboutEveryStepWhileThereIsNone) {
    TestGame game({.log = true});
    game.start_at("level_1");
    game.wait(2);
    // 2 seconds at 60 steps a second make 120 questions.
    EXPECT_EQ(std::ranges::count(game.events("log"), "log continues call= 1.000000"), 120);
    EXPECT_EQ(game.place_of("case_1_1.jpg"), kCentre);
}

TEST(Banner, IsAskedAboutOnlyUntilItsHeightIsKnown) {
    TestGame game({.banner = 0.9f, .log = true});
    game.start_at("level_1");
    game.wait(2);
    EXPECT_THAT(game.events("log"), ElementsAre("log Get Scale Height 0.900000", "log continues call= 0.900000",
                                                "log not zero call= 0.900000", "log Velmoth_VIEW_SCALE= 0.900000"));

    // start_at() clears the events, so this list is the second screen's own. The two lines about
    // asking are gone because the scale is already known.
    game.start_at("level_2");
    game.wait(2);
    EXPECT_THAT(game.events("log"), ElementsAre("log not zero call= 0.900000", "log Velmoth_VIEW_SCALE= 0.900000"));
}

TEST(Banner, ShrinksEveryMenuTowardItsTopEdge) {
    for (const MenuScreen& screen : kMenuScreens) {
        SCOPED_TRACE(screen.name);
        TestGame game({.banner = 0.9f, .log = true});
        game.start_at(screen.name);
        game.wait(screen.scaling_time / 2);
        // At an even pace the centre would be near 403 by now, half of the way from 384 to 422.
        // The limit of 410 leaves some slack but fails a screen that jumps to its end.
        EXPECT_LT(game.place_of(screen.background).y, 410);
        game.wait(screen.scaling_time / 2 + 0.1);
        EXPECT_EQ(game.place_of(screen.background).y, 422);
        EXPECT_THAT(game.events("log"), Contains("log " + std::string(screen.scale_log) + "_VIEW_SCALE= 0.900000"));
    }
}

TEST(Banner, EachScreenMeasuresTouchesInItsOwnWay) {
    const struct {
        const char* screen;
        float banner;
        // For level_1 at 0.5 the edge moves from 424 to 768 - 0.5 * (768 - 424) = 596. A tap at
        // 597 is logged as 768 - (768 - 597) / 0.5 = 426.
        Vec2 top_edge;  ///< of where a button can be hit
        const char* log;
    } cases[] = {
        {"level_1", 1, {924, 424}, "log 924,425"},
        {"level_1", 0.5f, {924, 596}, "log 924,426"},                                 // undoes the scaling
        {"LevelScreen_Help", 1, {170, 184}, "log x= 170.000000  y = 185.000000"},     // corrects nothing
        {"LevelScreen_Help", 0.5f, {170, 224}, "log x= 170.000000  y = 225.000000"},  // 40 lower
        {"LevelScreen_Guide", 0.5f, {81, 766}, "log  81,766"},                        // as if there were no banner
    };
    for (const auto& [screen, banner, top_edge, log] : cases) {
        SCOPED_TRACE(testing::Message() << screen << " with " << banner);
        TestGame game({.banner = banner, .log = true});
        game.start_at(screen);
        // The scaling takes a second, and the edges in the table hold once it is over.
        game.wait(1.2);
        // y grows upward, so this tap lands just above the button and must miss; the one below
        // lands just inside. A hit is known by its sound.
        game.tap(top_edge + Vec2{0, 1});
        EXPECT_THAT(game.sounds(), IsEmpty());
        EXPECT_THAT(game.events("log"), Contains(log));
        game.tap(top_edge - Vec2{0, 1});
        EXPECT_THAT(game.sounds(), Not(IsEmpty()));
    }
}

TEST(BackKey, LeadsFromTheScreensThatNothingOpensToTheCaseMapAtOnce) {
    for (const char* screen : {"GamesLink_Screen", "Rate_Us_Popup_screen"}) {
        TestGame game;
        game.start_at(screen);
        game.back();
        EXPECT_EQ(game.scene(), "LevelScreen");
        // Nothing is waited for after the key, so the new screen must take input within the same
        // moment.
        EXPECT_TRUE(game.takes_input());
    }
}

}  // namespace
}  // namespace quill
