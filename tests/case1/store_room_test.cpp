/*
 * Plays the store room search through taps on a running game and checks what the player sees and
 * hears, and which steps are done. The search has to be opened first, by taking two things and
 * then the up arrow; the tests either go that way or start with those steps already done. Finding
 * all sixteen things arms the address, which then leads through its popup to the panel and on to
 * the next room.
 */
#include "common/sprites.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::ElementsAre;

constexpr std::string_view kStoreRoom = "case_1_investigation_2";
constexpr Vec2 kBackRoomDoor{680, 380};
constexpr Vec2 kSideOfUpArrow{648, 310};

// The sixteen things are numbers 30 to 45, and the same number is the step that has_done and
// start_at use for a thing.
std::string object(int number) {
    return numbered("case_1_other_obj_%d.png", number);
}

// The opacity tells the two states apart: 254 is in view but not yet armed, 255 is armed. The
// picture must be in the scene, as the result is dereferenced unchecked.
int address_opacity(TestGame& game) {
    return game.find("case_1_killer_addres.png")->opacity;
}

// Needs a room where neither the screwdriver nor the picture piece has been taken.
void open_search(TestGame& game) {
    game.tap("case_1_screwdriver.png");
    game.wait(3.1);
    game.tap("case_1_image_pices_1.png");
    game.wait(3.1);
    EXPECT_FALSE(game.shows("up-arrow.png"));
    game.tap(kBackRoomDoor);  // the first touch to end with input on brings the arrow up
    game.wait(0.6);
    game.tap(kSideOfUpArrow);
    game.wait(0.1);
}

/// Finds these objects, and leaves the last one time to shrink away.
void find(TestGame& game, int first, int last) {
    for (int number = first; number <= last; ++number) game.tap(object(number));
    game.wait(1.6);
}

TEST(StoreRoom, ASecondSearchInTheRunNeedsAllSixteenThingsAgain) {
    TestGame game;
    game.start_at(kStoreRoom);
    open_search(game);
    find(game, 30, 39);
    game.back();  // the case map starts the case afresh
    game.wait(1.5);
    ASSERT_EQ(game.scene(), "LevelScreen");

    game.open(std::string(kStoreRoom));
    open_search(game);
    // Fifteen found on this visit. Had the ten from the first visit still counted, the sixth tap
    // here would have made sixteen and the address would already read 255.
    find(game, 30, 44);
    EXPECT_EQ(address_opacity(game), 254);
    game.tap(object(45));
    EXPECT_EQ(address_opacity(game), 255) << "armed at the end of the touch that finds the last";
}

TEST(StoreRoom, TheTapThatOpensTheSearchFindsNothingThatShowsUnderTheFingerOnlyThen) {
    // The arrow's middle, where one of the sixteen things always comes to lie, whatever the draw.
    constexpr Vec2 kOverAThing{685, 337};
    TestGame game;
    game.start_at(kStoreRoom);
    game.tap("case_1_screwdriver.png");
    game.wait(3.1);
    game.tap("case_1_image_pices_1.png");
    game.wait(3.1);
    game.tap(kBackRoomDoor);
    game.wait(0.6);
    game.clear_events();
    game.tap(kOverAThing);
    EXPECT_TRUE(game.shows("case_1_2_hidden_bg.jpg"));
    EXPECT_THAT(game.sounds(), ElementsAre("click_3.mp3"));
    // Which thing lies under the finger depends on the draw, so all sixteen are checked.
    for (int number = 30; number <= 45; ++number) {
        EXPECT_FALSE(game.has_done(1, number)) << number;
        EXPECT_TRUE(game.shows(object(number))) << number;
    }
    game.wait(1);
    game.tap(kOverAThing);  // and the next tap finds it
    EXPECT_THAT(game.sounds(), ElementsAre("click_3.mp3", "select.mp3"));
}

TEST(StoreRoom, ComingBackPutsBackTheTakenThingsAndTheSearchSoFar) {
    TestGame game;
    game.start_at(kStoreRoom, 1, {14});
    EXPECT_EQ(game.place_of("case_1_image_pices_1.png"), Vec2(496, 38));
    EXPECT_EQ(game.place_of("case_1_screwdriver.png"), Vec2(432, 118));

    // Steps 30 to 37 are eight things found, so 38 to 45 are left; finding up to 44 makes fifteen,
    // one short.
    game.start_at(kStoreRoom, 1, {12, 14, 15, 30, 31, 32, 33, 34, 35, 36, 37});
    EXPECT_EQ(game.place_of("case_1_screwdriver.png"), Vec2(167, 42));
    EXPECT_TRUE(game.shows("case_1_2_hidden_bg.jpg"));
    EXPECT_FALSE(game.shows("up-arrow.png"));
    for (int number = 30; number <= 45; ++number) EXPECT_EQ(game.shows(object(number)), number >= 38) << number;
    find(game, 38, 44);
    EXPECT_EQ(address_opacity(game), 254);
    game.tap(object(45));
    EXPECT_EQ(address_opacity(game), 255);
}

TEST(StoreRoom, TheAddressGoesToThePanelAndTheArrowLeadsToTorvanesHouse) {
    std::vector<int> found{12, 14, 15};
    for (int number = 30; number <= 45; ++number) found.push_back(number);
    TestGame game;
    game.start_at(kStoreRoom, 1, found);
    game.tap(Vec2{600, 700});  // any touch that ends arms the address once all are found
    game.tap("case_1_killer_addres.png");
    game.wait(2.1);
    game.clear_events();
    game.tap("case_1_killer_addres_popup.png");
    // The waits bracket each arrival, counted from the popup tap: the icon comes between 1.85 and
    // 2.05 seconds, the arrow between 5.85 and 7.05.
    game.wait(1.85);
    EXPECT_FALSE(game.shows("main-pnl_8.png"));
    game.wait(0.2);
    EXPECT_EQ(game.place_of("main-pnl_8.png"), Vec2(409, 44));
    game.wait(3.8);
    EXPECT_FALSE(game.shows("r-arrow.png"));
    game.wait(1.2);
    EXPECT_EQ(game.place_of("r-arrow.png"), Vec2(882, 339));
    EXPECT_TRUE(game.shows("case_1_address_found_message.png"));
    EXPECT_THAT(game.timeline({"sound", "input"}),
                ElementsAre("0.000 input off", "0.000 sound click_3.mp3", "2.000 input on",
                            "3.000 sound good,alina adress found_2.mp3"));

    game.tap("r-arrow.png");
    game.wait(1.1);
    EXPECT_EQ(game.scene(), "case_1");
    EXPECT_TRUE(game.shows("case_1_elian_house.jpg"));
}

}  // namespace
}  // namespace quill
