/*
 * Plays the map of cases through TestGame, which turns taps, drags and waits into input and
 * records sounds, stores, scene changes and Java calls as events. The map's place is measured from
 * its left end, 0 to 880, and the two drag helpers bring it to a known end before a test measures
 * from there. Tests that compare events clear or filter them first, so what opening the screen
 * records doesn't mix in. The rate gate is a variable outside the TestGame object, so its test
 * sets it by hand and checks that it ends open.
 */
#include <climits>

#include "common/progress.h"
#include "common/sprites.h"
#include "shell/run_state.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The finger travels 980 to the right, more than the map's whole 880, so the map reaches its end
// from wherever it stood. Being a drag, it also stops the untouched sweep.
void drag_to_left_end(TestGame& game) {
    game.drag({20, 200}, {1000, 200});
}

void drag_to_right_end(TestGame& game) {
    game.drag({1000, 200}, {20, 200});
}

/// How far the map stands from its left end.
float panned(TestGame& game, const std::string& map = "lvl-bg.png") {
    // The map's centre is at x 960 at the left end and moves left as the view goes right: at x 660
    // the result is 300.
    return 960 - game.place_of(map).x;
}

TEST(CaseMap, OnlyTheCasesReachedSoFarAreLitAndTheOthersIgnoreTaps) {
    // The extremes check that the stored level is held between 1 and 3 open cases, however far
    // outside it lies.
    const std::pair<int, int> open_cases_at_level[] = {{INT_MIN, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {INT_MAX, 3}};
    for (const auto& [level, open_cases] : open_cases_at_level) {
        TestGame game;
        game.set("temp", 1);
        // Level 0 is not written, so that row covers a game with no stored level.
        if (level != 0) game.set("case_level", level);
        game.open("LevelScreen");
        game.clear_events();
        // The loop drags towards the right end and never back, so a point out of view there has to
        // come earlier in this list.
        for (const int number : {2, 1, 3}) {
            const std::string point = numbered("lvl_point_%d.png", number);
            if (!game.shows(point)) drag_to_right_end(game);
            EXPECT_EQ(game.find(point)->opacity, number <= open_cases ? 255 : 150) << point << " at " << level;
            if (number > open_cases) game.tap(point);
        }
        // Covers the drags as well as the taps on closed points: neither may leave an event.
        EXPECT_THAT(game.events(), IsEmpty());
    }
}

TEST(CaseMap, StartsEveryCaseAfreshButKeepsWhatWasEarned) {
    TestGame game;
    game.launch();
    const std::string kept[] = {"case_level", "case_level_2", "set_language", "chack_lock_level"};
    for (const std::string& key : kept) game.set(key, 2);
    game.start_at("LevelScreen", 3, {1, 60});

    const auto writes = game.events("store");
    // Three cases of 60 flags each. The first four writes show the order: flag 1 of all three
    // cases, then flag 2.
    ASSERT_EQ(writes.size(), 180U);
    EXPECT_THAT(std::span(writes).first(4),
                ElementsAre("store case_1[1] 1", "store case_2[1] 1", "store case_3[1] 1", "store case_1[2] 1"));
    EXPECT_FALSE(game.has_done(3, 1) || game.has_done(3, 60));
    for (const std::string& key : kept) EXPECT_EQ(game.key(key), 2) << key;
    EXPECT_THAT(game.events("java"), ElementsAre("java AppLovin_FullAd"));
}

TEST(CaseMap, TouchesTheDiskOnlyIfAFlagHasChanged) {
    const ScratchFolder folder;
    const auto save = folder / "save";
    TestGame game({.save = save});
    game.launch();
    ASSERT_TRUE(remove(save));  // any write would bring it back
    game.open("LevelScreen");
    EXPECT_FALSE(exists(save));

    // Changing a flag writes the save by itself, so the file has to be removed again before the
    // screen's own write can be seen.
    game.set("case_2[7]", 2);
    ASSERT_TRUE(remove(save));
    game.open("LevelScreen");
    EXPECT_TRUE(exists(save));
}

TEST(CaseMap, SweepsWithinItsEdgesUntilTouchedAndThenFollowsTheFinger) {
    TestGame game;
    game.start_at("LevelScreen");
    std::set<float> seen;
    for (int step = 0; step < 40 * kStepsPerSecond; ++step) {
        game.step();
        seen.insert(panned(game));
    }
    // The set is ordered, so its first and last members are the furthest places reached; exact
    // values show the sweep neither stops short nor overshoots.
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 880);

    drag_to_left_end(game);
    game.down({700, 200});
    // Moves 300 left and 300 in height. The map takes the first and ignores the second, and the
    // Home button stays put.
    game.move({400, 500});
    game.wait(3);
    EXPECT_EQ(game.place_of("lvl-bg.png"), (Vec2{960 - 300, 384}));
    EXPECT_EQ(game.place_of("Setting_Home.png"), (Vec2{81, 698}));

    // A cancelled touch leaves the map standing at 300, whereas lifting the finger sets it
    // stepping, as the next test shows.
    game.cancel();
    game.wait(3);
    EXPECT_EQ(panned(game), 300);
}

TEST(CaseMap, StepsOnTheWayItWasDraggedAndTurnsRoundAtTheEnds) {
    TestGame game;
    const auto each_second = [&](int seconds) {
        std::vector<float> places;
        for (int i = 0; i < seconds; ++i) {
            game.wait(i == 0 ? 1 - kStepSeconds : 1);  // the lifting of the finger took a step
            places.push_back(panned(game));
        }
        return places;
    };
    game.start_at("LevelScreen");
    drag_to_left_end(game);
    // Drags 700 from the left end. The map then moves 50 a second, stands still for one second at
    // 800 while it turns, and comes back, although a drag could take it on to 880.
    game.drag({900, 200}, {200, 200});
    EXPECT_THAT(each_second(6), ElementsAre(700, 750, 800, 800, 750, 700));

    // Starts from the 700 reached above, so 600 the other way leaves 100; this time the turn comes
    // at 50.
    game.drag({200, 200}, {800, 200});
    EXPECT_THAT(each_second(5), ElementsAre(100, 50, 50, 100, 150));
}

TEST(CaseMap, TurnsToItsSecondPageAndBack) {
    TestGame game;
    game.start_at("LevelScreen");
    drag_to_right_end(game);
    game.clear_events();
    game.tap("Next-Button.png");
    game.wait(1);
    EXPECT_THAT(game.events(),
                ElementsAre("sound \"level_viewtap.mp3\" 0.80 1.00 1.00 0.00",
                            "scene LevelScreen_2 \"slide in from the right\" 1.0", "input off", "input on"));

    drag_to_right_end(game);
    EXPECT_EQ(panned(game, "level_coming-soon.png"), 880);
    drag_to_left_end(game);
    game.tap("Setting_Previous.png");
    EXPECT_EQ(game.scene(), "LevelScreen");
    EXPECT_FALSE(game.mixer().music_paused);
}

TEST(CaseMap, BothPagesLeadHomeToTheTitleScreen) {
    for (const char* page : {"LevelScreen", "LevelScreen_2"}) {
        TestGame game;
        game.start_at(page);
        game.tap("Setting_Home.png");
        EXPECT_THAT(game.sounds(), ElementsAre("Homepage_003 (3).mp3", "HeliCopter4.mp3"));
        // Lets the change of scene finish before the page is opened again for the back key.
        game.wait(1);

        game.start_at(page);
        game.back();
        game.wait(1);
        EXPECT_EQ(game.scene(), "Mainscreen");
        EXPECT_TRUE(game.takes_input());
    }
}

TEST(RatePopup, GuardsTheSecondCaseUntilTheGameIsRated) {
    TestGame game;
    game.set("temp", 1);
    game.set("case_level", 2);
    game.start_at("LevelScreen");
    EXPECT_FALSE(game.shows("Level_lock.png"));
    get_rateus_item = RateGate::AskToRate;  // nothing in the game shuts the gate

    game.tap("lvl_point_2.png");
    game.clear_events();
    game.tap("Setting_Home.png");  // under the shield
    game.tap("PopUp_Close.png");
    // The tap on Home under the popup leaves no trace; closing makes its click and calls nothing
    // in Java, so the case stays guarded and the next tap asks again.
    EXPECT_THAT(game.events(), ElementsAre("sound \"click_3.mp3\" 0.80 1.00 1.00 0.00"));
    EXPECT_FALSE(game.shows("rate_popup.png") || game.shows("black_bg.png"));

    game.tap("lvl_point_2.png");
    game.clear_events();
    game.tap("Setting_Rate-Us.png");
    EXPECT_THAT(game.events(),
                ElementsAre("sound \"click.mp3\" 0.80 1.00 1.00 0.00", "java rateUs", "store chack_lock_level 2"));
    EXPECT_FALSE(game.shows("rate_popup.png") || game.shows("black_bg.png"));
    EXPECT_EQ(get_rateus_item, RateGate::Open);

    // Shuts the gate by hand once more; a single step of the map screen has to open it from the
    // stored 2.
    get_rateus_item = RateGate::AskToRate;
    game.step();
    EXPECT_EQ(get_rateus_item, RateGate::Open) << "the stored rating opens it again";
}

}  // namespace
}  // namespace quill
