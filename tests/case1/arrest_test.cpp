/*
 * Plays the ending of case 1, from the store room's screen to the popup that opens case 2. The
 * tests start at the last stage without playing the rooms, then wait for fixed moments and compare
 * pictures, events and stored keys. Between them they cover a first play, a replay with case 2
 * already open, and the back key before and after the popup.
 */
#include "case1/run_state.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The store room's screen once Torvane's house is done, as the hub's drive leads into it.
void start_arrest(TestGame& game) {
    // The stage is set after the launch because it doesn't survive one. Events are cleared before
    // the scene opens, so that its own first event, input going off, is still recorded and times
    // count from there.
    game.launch();
    case_1_count_step = Case1Stage::Room3Done;
    game.clear_events();
    game.open("case_1_investigation_2");
}

TEST(Case1Arrest, TheCriminalIsArrestedWhileTheBubbleMovesBetweenSpeakers) {
    struct Moment {
        double at;
        std::vector<std::string> seen;
    };
    // Times count from the opening of the scene and must rise from row to row. Each list is the
    // whole picture list in order, so an extra picture fails as well as a missing one.
    const Moment moments[] = {
        {1.9, {"case_1_final_bg.png", "case_1_wife.png", "case_1_criminal.png", "Description.png"}},
        {3,
         {"case_1_final_bg.png", "case_1_wife.png", "case_1_criminal.png", "case_1_criminal_talk-1.png",
          "Description.png"}},
        {7,
         {"case_1_final_bg.png", "case_1_wife.png", "case_1_criminal.png", "case_1_criminal_talk-2.png",
          "Description.png"}},
        {9.5, {"case_1_final_bg.png", "case_1_wife.png", "case_1_criminal.png", "Description.png"}},
        {11,
         {"case_1_final_bg.png", "case_1_wife.png", "case_1_criminal.png", "case_1_arrest_police.png",
          "case_1_handcuff.png", "Description.png"}},
        {12,
         {"case_1_final_bg.png", "case_1_wife.png", "case_1_criminal.png", "case_1_arrest_police.png",
          "case_1_handcuff.png", "case_1_criminal_talk-3.png", "Description.png"}},
        {20, {"case_1_finished.png", "Description.png"}},
    };
    const std::pair<std::string, Vec2> bubbles[] = {{"case_1_criminal_talk-1.png", {328, 600}},
                                                    {"case_1_criminal_talk-2.png", {593, 594}},
                                                    {"case_1_criminal_talk-3.png", {523, 594}}};
    TestGame game;
    start_arrest(game);
    double now = 0;
    for (const Moment& moment : moments) {
        // Waits only for the difference: 1.9 seconds, then 1.1, then 4.
        game.wait(moment.at - now);
        now = moment.at;
        EXPECT_EQ(game.pictures(), moment.seen) << "at " << moment.at;
        for (const auto& [bubble, place] : bubbles) {
            // The list above has already settled whether the bubble should be up, so only its
            // place is left to check.
            if (game.shows(bubble)) {
                EXPECT_EQ(game.place_of(bubble), place) << bubble;
            }
        }
    }
}

TEST(Case1Arrest, EndsInThePopupAndOpensCase2) {
    TestGame game;
    start_arrest(game);
    // Just past the last expected event, input coming back at 23.2.
    game.wait(23.3);
    EXPECT_THAT(game.timeline({"sound", "java", "store", "input"}),
                ElementsAre("0.000 input off", "2.300 sound where is document.mp3",
                            "5.700 sound ohh,i don't know,leave me please.mp3", "11.200 sound wow,great,we done.mp3",
                            "22.200 java AppLovin_FullAd", "22.200 store case_level 2", "22.200 store case_level_2 2",
                            "23.200 input on"));
    EXPECT_TRUE(game.shows("Level-completed.png"));
    EXPECT_FALSE(game.shows("walkthrough-btn.png"));

    // From here on, only what the next two taps cause is recorded.
    game.clear_events();
    game.tap("Description.png");  // spent in the ending
    game.tap(Vec2{200, 200});     // the shield takes it
    EXPECT_THAT(game.events(), IsEmpty());

    game.tap("Setting_Menu.png");
    game.wait(2.1);
    EXPECT_EQ(game.scene(), "LevelScreen");
    // Full opacity on the second point shows that the map has taken in the newly opened case.
    EXPECT_EQ(game.find("lvl_point_2.png")->opacity, 255);
}

TEST(Case1Arrest, PlayedAgainWithCase2OpenItChangesNoKey) {
    TestGame game;
    game.set("temp", 1);
    game.set("case_level", 2);
    // A first play stores 2 under this key, so starting from 1 would expose a replay that writes
    // it again. These settings leave no events of their own, because start_arrest clears the
    // record.
    game.set("case_level_2", 1);
    start_arrest(game);
    game.wait(23.3);
    EXPECT_TRUE(game.shows("Level-completed.png"));
    EXPECT_THAT(game.events("java"), Contains("java AppLovin_FullAd"));
    EXPECT_THAT(game.events("store"), IsEmpty());
}

TEST(Case1Arrest, TheBackKeyWaitsForThePopup) {
    TestGame game;
    start_arrest(game);
    game.wait(6);
    game.back();
    EXPECT_EQ(game.scene(), "case_1_investigation_2");

    // With the 6 seconds before, this makes 23.3: the popup is up and input is back on, so the
    // same key now leaves.
    game.wait(17.3);
    game.back();
    EXPECT_EQ(game.scene(), "LevelScreen");
    EXPECT_EQ(game.key("case_level"), 2) << "the case was opened when the popup showed";
}

}  // namespace
}  // namespace quill
