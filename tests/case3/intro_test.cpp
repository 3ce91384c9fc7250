/*
 * Follows the intro of case 3 from the tap on the case map until the player goes on to the
 * investigation or back to the map. Each test begins with open_intro, which leaves the event clock
 * at the tap, and then waits for set moments of the story. Together they check how long input is
 * held back, what is on the stage at those moments, and what each way out stops, stores and shows.
 */
#include "support/test_game.h"

namespace quill {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// From the case map, as the player gets there. Times count from the tap.
void open_intro(TestGame& game) {
    game.set("temp", 1);
    game.set("case_level", 3);
    game.open("LevelScreen");
    // The map has to be dragged 800 to the left before the third point is tapped. Clearing the
    // events afterwards keeps the drag out of the timelines and starts their clock at the tap.
    game.drag({960, 200}, {160, 200});
    game.wait(0.5);
    game.clear_events();
    game.tap("lvl_point_3.png");
}

std::vector<std::string> bubbles(TestGame& game) {
    std::vector<std::string> shown;
    for (const std::string& picture : game.pictures()) {
        if (picture.starts_with("case_3_police-says-")) shown.push_back(picture);
    }
    return shown;
}

TEST(Case3Intro, KeepsInputOffPastItsTransitionUntilTheArrowAt28AndAHalf) {
    TestGame game;
    open_intro(game);
    const double start = game.time() - 2.0 / 60;  // the tap took two steps
    // The transition lasts 1.0 second, so 1.5 already lies past it, and 28.3 is just short of the
    // arrow.
    for (const double moment : {1.5, 10.0, 28.3}) {
        // Waits only for what is left until the moment, because the tap in each round takes time
        // too. The first wait is 1.5 - 2/60, about 1.467 seconds, and no delay adds up from round
        // to round.
        game.wait(moment - (game.time() - start));
        EXPECT_FALSE(game.takes_input()) << moment;
        game.tap({432, 108});  // where the arrow will be
        game.back();
        EXPECT_EQ(game.scene(), "case_3") << moment;
    }
    game.wait(28.5 - (game.time() - start));

    EXPECT_TRUE(game.takes_input());
    EXPECT_THAT(game.timeline({"scene", "sound", "silence", "input", "store"}),
                ElementsAre("0.000 store case_level_2 3", "0.000 sound level_viewtap.mp3", "0.000 input off",
                            "0.000 scene case_3 \"tiles turning off\" 1.0", "2.000 sound phone_ringing.mp3",
                            "4.300 silence", "4.800 sound hello, detective Sergent Zoan is on the line,.mp3",
                            "14.000 sound ok, i got it,i will be there in 10 minuts.mp3",
                            "19.500 sound ok  detective.mp3", "22.000 sound Police_Siti.mp3", "28.500 input on"));
}

TEST(Case3Intro, TheCallIsToldInBubblesAndTheDriveEndsAtTheMall) {
    // Most moments stand close on either side of a change: the first bubble has to appear between
    // 4.45 and 4.65, and the first two have to go together between 17.55 and 17.65.
    const std::pair<double, std::vector<std::string>> bubbles_at[] = {
        {4.45, {}},
        {4.65, {"case_3_police-says-1.png"}},
        {13.45, {"case_3_police-says-1.png"}},
        {13.65, {"case_3_police-says-1.png", "case_3_police-says-2.png"}},  // the answer over the call
        {17.55, {"case_3_police-says-1.png", "case_3_police-says-2.png"}},
        {17.65, {}},
        {19.15, {"case_3_police-says-3.png"}},
        {21.15, {}},
    };
    TestGame game;
    open_intro(game);
    const double start = game.time() - 2.0 / 60;
    EXPECT_THAT(game.pictures(), ElementsAre("case_3_main-bg.jpg", "case_3_mobile-1.png", "case_3_tv_anim_1.png",
                                             "case_3_cigrate_anim_16.png"));
    for (const auto& [moment, expected] : bubbles_at) {
        game.wait(moment - (game.time() - start));
        EXPECT_THAT(bubbles(game), ElementsAreArray(expected)) << moment;
    }

    game.wait(28.5 - (game.time() - start));
    EXPECT_THAT(game.pictures(), ElementsAre("case_3_mall_BG.jpg", "case_3_arrow-4.png", "case_3_police-car.png",
                                             "case_3_tyre-1.png", "case_3_tyre-1.png", "case_3_police.png"));
    EXPECT_EQ(game.place_of("case_3_police-car.png"), (Vec2{193, 42}));
    EXPECT_EQ(game.find("case_3_police.png")->scale, 1);
}

TEST(Case3Intro, TheArrowStopsTheSirenAndLeadsIntoTheInvestigation) {
    TestGame game;
    open_intro(game);
    // Comes on top of the two steps of the tap, so it ends about 28.533 seconds after it, when
    // input is already back.
    game.wait(28.5);
    // Clear of the arrow: with input on, a tap elsewhere still must not leave the scene.
    game.tap({700, 500});
    EXPECT_EQ(game.scene(), "case_3");
    game.clear_events();

    game.tap("case_3_arrow-4.png");
    EXPECT_THAT(game.timeline({"silence", "sound", "store", "scene"}),
                ElementsAre("0.000 silence", "0.000 sound sfx_complete.mp3", "0.000 store case_3[1] 2",
                            "0.000 scene case_3_investigation \"move in from the bottom\" 1.0"));
    game.wait(1);
    EXPECT_TRUE(game.takes_input());
    EXPECT_TRUE(game.shows("case_3_dead-body.png"));
}

TEST(Case3Intro, TheBackKeyLeavesForTheCaseMapOnceTheArrowIsUp) {
    TestGame game;
    open_intro(game);
    game.wait(28.5);
    game.clear_events();
    game.back();
    EXPECT_THAT(game.timeline({"silence", "scene"}),
                ElementsAre("0.000 silence", "0.000 scene LevelScreen \"fade\" 1.0"));
}

}  // namespace
}  // namespace quill
