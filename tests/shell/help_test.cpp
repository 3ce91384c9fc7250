/*
 * Tests the help screen, its twin LevelScreen_Guide and the three books they open. The stored
 * level decides which books open, and on the help screen the case flags decide where Home and the
 * back key lead. Turning a page or changing scene takes about a second in which input is off, so
 * the tests wait it out before the next tap, except where they check that very lock. The last test
 * swaps in a folder of damaged pages to show when a page is decoded.
 */
#include <climits>
#include <fstream>

#include "common/sprites.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kNext{924, 384};
constexpr Vec2 kPrevious{100, 384};

// Books have the even numbers: book 1 is button_2.png, book 3 is button_6.png.
std::string button_of_book(int book) {
    return numbered("button_%d.png", 2 * book);
}

// The wait covers the whole turn, as a tap made during it would be ignored.
void flip(TestGame& game, Vec2 button) {
    game.tap(button);
    game.wait(1);
}

TEST(HelpScreen, ItAndItsTwinOpenOnlyTheBooksOfOpenCases) {
    const std::pair<int, int> open_books_at_level[] = {{INT_MIN, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {INT_MAX, 3}};
    TestGame game;
    game.launch();
    for (const std::string screen : {"LevelScreen_Help", "LevelScreen_Guide"}) {
        for (const auto& [level, open_books] : open_books_at_level) {
            game.set("case_level", level);
            for (int book = 1; book <= 3; ++book) {
                SCOPED_TRACE(testing::Message() << screen << ", level " << level << ", book " << book);
                const bool is_open = book <= open_books;
                game.open(screen);
                EXPECT_EQ(game.find(numbered("lvl-%d.png", book))->opacity, is_open ? 255 : 150);
                game.tap(button_of_book(book));
                // Long enough for both screens: the twin waits 0.1 seconds before its wipe of 1.0.
                game.wait(1.1);
                EXPECT_EQ(game.scene(), is_open ? numbered("level_%d", book) : screen);
                EXPECT_TRUE(game.takes_input());
            }
        }
    }
}

TEST(HelpScreen, HomeAndTheBackKeyLeadBackIntoTheSceneInProgressOrElseToTheCaseMap) {
    // The rows also fix the precedence. Case 1 wins over case 3 and case 2 over case 3; within
    // case 1, flag 50 leads to the first investigation and flag 51 to the second.
    const struct {
        std::vector<std::string> markers_set;
        const char* scene;
    } cases[] = {
        {{}, "LevelScreen"},
        {{"case_1[50]"}, "case_1_investigation"},
        {{"case_3[1]", "case_1[51]"}, "case_1_investigation_2"},
        {{"case_3[1]", "case_2[1]"}, "case_2"},
        {{"case_3[1]"}, "case_3_investigation"},
    };
    for (const auto& [markers_set, scene] : cases) {
        for (const bool by_home : {true, false}) {
            SCOPED_TRACE(testing::Message() << scene << (by_home ? " by Home" : " by the back key"));
            TestGame game({.log = true});
            game.start_at("LevelScreen_Help");
            // Set after the screen has opened, so the flags have to be read on leaving it, not on
            // entering.
            for (const std::string& marker : markers_set) game.set(marker, 2);
            game.clear_events();
            by_home ? game.tap("Setting_Home.png") : game.back();
            const auto timeline = game.timeline({"scene", "sound"});
            EXPECT_THAT(timeline, Contains(std::string("0.000 scene ") + scene +
                                           " \"counter-clockwise radial progress wipe\" 1.0"));
            if (by_home) {
                EXPECT_EQ(timeline.front(), "0.000 sound Homepage_003 (3).mp3");
            }
            EXPECT_FALSE(game.takes_input()) << "during the wipe";
            // The back key shares the way out with Home but logs a line of its own, and Home must
            // not log it.
            EXPECT_THAT(game.events("log"), Contains("log You pressed back button").Times(by_home ? 0 : 1));
            game.wait(1);
            EXPECT_EQ(game.scene(), scene);
        }
    }
}

TEST(HelpScreen, WithABannerItsButtonsAreHitWhereTheyAreDrawn) {
    constexpr float kShare = 0.9f;
    constexpr float kPaintedRadius = 37;  // the rest of each picture's height is a clear margin
    const std::pair<std::string, std::string> buttons[] = {{"Setting_Home.png", "LevelScreen"},
                                                           {button_of_book(1), "level_1"},
                                                           {button_of_book(2), "level_2"},
                                                           {button_of_book(3), "level_3"}};
    TestGame game({.banner = kShare});
    game.launch();
    game.set("case_level", 3);
    for (const auto& [picture, scene] : buttons) {
        for (const double moment : {3.0, 3.5, 4.0}) {  // each button is at its smallest at one of these
            for (const float edge : {-kPaintedRadius, kPaintedRadius}) {
                game.open("LevelScreen_Help");
                game.wait(moment);
                const SpriteView button = *game.find(picture);
                // Taps just at the rim of the painted part, above and below. The pulse and the
                // banner both shrink it: at scale 1 the rim lies 37 * 0.9 = 33.3 from the centre.
                game.tap(button.centre + Vec2{0, edge * button.scale * kShare});
                EXPECT_EQ(game.scene(), scene) << edge << " from the centre at " << moment;
                // Waits for the change of scene to end, so that the next round opens the help
                // screen with input on.
                game.wait(1);
            }
        }
    }
}

TEST(HelpScreensTwin, OpensABookAMomentLaterAndIgnoresTheSceneInProgress) {
    TestGame game;
    game.start_at("LevelScreen_Guide");
    game.clear_events();
    game.tap(button_of_book(1));
    game.wait(0.2);
    EXPECT_THAT(game.timeline({"sound", "scene"}),
                ElementsAre("0.000 sound level_viewtap.mp3", "0.100 scene level_1 \"horizontal progress wipe\" 1.0"));
    game.wait(1);

    // With flag 50 of case 1 done, the help screen would lead to case_1_investigation; the twin
    // goes to the map by Home and by the back key alike.
    game.start_at("LevelScreen_Guide", 1, {50});
    game.tap("Setting_Home.png");
    EXPECT_EQ(game.scene(), "LevelScreen");
    game.wait(1);

    game.start_at("LevelScreen_Guide", 1, {50});
    game.back();
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST(HelpScreensTwin, SurvivesACancelledTouch) {
    TestGame game({.log = true});
    game.start_at("LevelScreen_Guide");
    game.down(kCentre);
    game.cancel();
    EXPECT_THAT(game.events("log"), Contains("log touch cancelled"));
    EXPECT_FALSE(director().has_ended());
}

TEST(Book, LeafsFromItsFirstPageToItsLastAndNoFurther) {
    // Pairs each book with its number of pages. The first pair is written out in full to give the
    // list its element type.
    for (const auto& [book, pages] : {std::pair(1, 90), {2, 73}, {3, 50}}) {
        TestGame game;
        // Filled in two stages: the book number goes in here, which leaves a pattern such as
        // case_1_%d.jpg for the page number.
        const auto place_of_page = [&, name = numbered("case_%d_%d.jpg", book)](int page) {
            return game.place_of(numbered(name, page));
        };
        game.start_at(numbered("level_%d", book));
        // Tries to leaf back from page 1. The loop then checks that page 1 is still in place, and
        // its last round tries the same past the last page.
        flip(game, kPrevious);
        for (int page = 1; page <= pages; ++page) {
            ASSERT_EQ(place_of_page(page), kCentre) << page;
            EXPECT_EQ(game.find("Setting_Previous.png")->opacity, page == 1 ? 150 : 255);
            EXPECT_EQ(game.find("Next-Button.png")->opacity, page == pages ? 150 : 255);
            flip(game, kNext);
        }
        // Turns that lead nowhere are silent: book 1 gets 90 taps on Next and one on Previous, but
        // 89 sounds.
        EXPECT_EQ(std::ssize(game.sounds()), pages - 1);

        flip(game, kPrevious);
        // One turn back from the end shows the page before the last, 89 in book 1, and lights Next
        // again.
        EXPECT_EQ(place_of_page(pages - 1), kCentre);
        EXPECT_EQ(game.find("Next-Button.png")->opacity, 255);
    }
}

TEST(Book, TakesNoInputWhileAPageTurns) {
    TestGame game;
    game.start_at("level_1");
    game.clear_events();
    game.tap(kNext);
    game.tap(kNext);
    game.back();
    game.wait(1);
    // One sound and no scene change: the second tap and the back key, both made during the turn,
    // are dropped and not kept for later.
    EXPECT_THAT(game.timeline({"input", "sound", "scene"}),
                ElementsAre("0.000 input off", "0.000 sound Tap.mp3", "1.000 input on"));
}

TEST(Book, ReturnsToTheHelpScreenWithOneAd) {
    TestGame game;
    // The menu button sits at the lower left in books 1 and 2 but at the lower right in book 3, so
    // each row brings its own place to tap.
    for (const auto& [book, menu] :
         {std::pair("level_1", Vec2{50, 718}), {"level_2", {50, 718}}, {"level_3", {950, 718}}}) {
        game.start_at(book);
        game.tap(menu);
        game.wait(1);
        EXPECT_THAT(game.sounds(), ElementsAre("pant select.mp3"));
        EXPECT_THAT(game.events("java"), ElementsAre("java AppLovin_FullAd"));
        EXPECT_EQ(game.scene(), "LevelScreen_Help");
    }

    game.start_at("level_1");
    game.back();
    // Leaving by the back key makes no sound, yet shows the ad just as the button does.
    EXPECT_THAT(game.sounds(), IsEmpty());
    EXPECT_THAT(game.events("java"), ElementsAre("java AppLovin_FullAd"));
    EXPECT_EQ(game.scene(), "LevelScreen_Help");
}

TEST(Book, DecodesAPageOnlyWhenItComesIntoView) {
    // Every page but the first is cut down to its header, so that decoding one fails the game.
    const ScratchFolder assets;
    // Links the real assets into the scratch folder, so that single pages can be replaced without
    // copying the rest.
    for (const auto& asset : std::filesystem::directory_iterator(AssetFolder::default_path())) {
        create_symlink(asset, assets.path() / asset.path().filename());
    }
    for (const std::string& page : numbered("case_1_%d.jpg", 2, 90)) {
        constexpr char kHeaderOnly[] = "\xFF\xD8\xFF\xC0\x00\x11\x08\x03\x00\x04\x00\x03";
        // The link has to go first: opening it for writing would follow it and overwrite the real
        // asset.
        remove(assets / page);
        // Takes the length from sizeof because the bytes contain zeros, at which a string function
        // would stop.
        std::ofstream(assets / page, std::ios::binary).write(kHeaderOnly, sizeof kHeaderOnly);
    }

    TestGame game({.assets = assets.path(), .draw = true});
    game.open("level_1");
    // Draws the first page for a moment. Decoding any later page ahead of its turn would throw
    // here, outside the expectation below, and fail the test.
    game.wait(0.1);
    // Page 2 comes into view during the turn, and decoding its cut-down file is what ends the
    // game.
    EXPECT_THROW(flip(game, kNext), ReplayFailure);
}

}  // namespace
}  // namespace quill
