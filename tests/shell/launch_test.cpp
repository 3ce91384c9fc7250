/*
 * Launches the game and checks what comes out of it: stored keys, scenes, volumes and sprite
 * places. The first tests differ in the keys that are set before the launch, and the later ones
 * let game time pass on the loading screen.
 */
#include "shell/app_delegate.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Launch, SeedsANewPlayerAndMarksThatLast) {
    TestGame game;
    game.launch();

    const auto writes = game.events("store");
    // Two level keys, 180 step markers and temp make 183.
    ASSERT_EQ(writes.size(), 183U);
    EXPECT_THAT(std::span(writes).first(4),
                ElementsAre("store case_level 1", "store case_level_2 1", "store case_1[1] 1", "store case_1[2] 1"));
    // With temp stored last, a launch that is cut short earlier has not yet marked the player as
    // seeded.
    EXPECT_THAT(std::span(writes).last(2), ElementsAre("store case_3[60] 1", "store temp 1"));
}

TEST(Launch, LeavesAReturningPlayersProgressAlone) {
    TestGame game;
    game.set("temp", 1);
    game.set("case_level", 3);
    game.launch();

    // The list is exact, so a single store would fail the test; set() itself records no event.
    EXPECT_THAT(game.events(), ElementsAre("music \"Criminal_new.mp3\"", "scene Loading_Screen"));
    EXPECT_EQ(game.mixer().music_volume, 0.2f);
    EXPECT_EQ(game.mixer().effects_volume, 0.8f);
}

TEST(Launch, FailsIfTheFirstSceneCannotBeBuilt) {
    struct Broken : Layer {
        bool init() override { return false; }
    };
    const SceneEntry scenes[] = {{0, "Broken", create_scene<Broken>}};
    const TestGame game;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(AppDelegate(scenes).launch());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Broken could not be built"));
    EXPECT_THAT(game.events("scene"), IsEmpty());
}

TEST(Launch, TheBackgroundStopsTimeAndSound) {
    TestGame game;
    game.wait(9);
    game.background();
    // The loading screen ends after 10 seconds, so these 60 would carry the game past it if they
    // counted.
    game.wait(60);
    EXPECT_EQ(game.scene(), "Loading_Screen");
    EXPECT_TRUE(game.mixer().music_paused && game.mixer().effects_paused);

    game.foreground();
    EXPECT_FALSE(game.mixer().music_paused || game.mixer().effects_paused);
    game.wait(0.5);
    // 9 seconds before the pause and 0.5 after it.
    EXPECT_EQ(game.time(), 9.5);
}

TEST(LoadingScreen, KeepsItsHeightForFiveSecondsAndThenLeavesRoomForTheBanner) {
    TestGame game({.banner = 0.9f});
    game.wait(5);
    EXPECT_EQ(game.place_of("Loding_Varek_Title.png"), (Vec2{512, 600}));
    EXPECT_EQ(game.place_of("Loading_Background.png"), (Vec2{512, 384}));

    // Scaled by 0.9 toward a top edge at 768, the centre moves from 384 to 768 - 0.9 * 384 =
    // 422.4, which place_of() rounds.
    game.wait(1.1);
    EXPECT_EQ(game.place_of("Loading_Background.png"), (Vec2{512, 422}));
}

}  // namespace
}  // namespace quill
