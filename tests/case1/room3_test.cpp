// Torvane's house, the third room of case 1, played through the front door from its solution in room3.replay.

#include <map>
#include <ranges>
#include <set>

#include "common/sprites.h"
#include "monkey/guides.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::Not;

constexpr std::string_view kRoom = "case_1_investigation_3";

const std::vector<std::string>& solution() {
    static const std::vector<std::string> script =
        read_script(std::filesystem::path(__FILE__).parent_path() / "room3.replay");
    return script;
}

/// The room from its solution: the whole of it, or up to the page that starts with these words.
class Room3 : public TestGame {
public:
    void play_to(std::string_view page) {
        for (; next_ < solution().size(); ++next_) {
            if (!page.empty() && solution()[next_].starts_with(std::string("page \"").append(page))) return;
            run(solution()[next_]);
        }
        ASSERT_TRUE(page.empty()) << "no page \"" << page << "\"";
    }
    void play_to_end() { play_to({}); }

    /// Opens the room with these of its steps done.
    void start_with(const std::vector<int>& steps_done) { start_at(kRoom, 1, steps_done); }

    void open_close_up(Vec2 opener) {
        tap(opener);
        wait(1.2);
    }
    void close_close_up() {
        tap("close.png");
        wait(0.5);
    }
    /// Taps each wheel, from the left, that many times.
    void turn_wheels(const std::vector<Vec2>& wheels, const std::vector<int>& taps) {
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            for (int n = 0; n < taps[i]; ++n) tap(wheels[i]);
        }
    }

    /// Lets the random player's guide play on until the room is left.
    void finish_with_guide(std::uint32_t seed = 1) {
        constexpr int kMostMoves = 3000;
        Player player(*this, seed);
        for (int moves = 0; scene() == kRoom && moves < kMostMoves; ++moves) {
            if (takes_input()) guide_case_1_room_3(player);
            player.wait(0.6);
        }
        EXPECT_EQ(scene(), "case_1");
    }

private:
    std::size_t next_ = 0;
};

/// The mean colours of the middle of a box of the frame, on a grid of 4 by 4 parts whatever the box's size. A piece of
/// Torvane's photo fills the middle of its box, away from its torn edge, whether it is drawn small in the panel with a
/// thick edge or full size in the frame.
std::vector<float> colours_of(TestGame& game, const Rect& box) {
    constexpr int kGrid = 4;
    constexpr float kEdge = 0.15f;  // of the box's size, on each side
    const float x = box.width() * kEdge;
    const float y = box.height() * kEdge;
    const Rect middle{std::round(box.left + x), std::round(box.bottom + y), std::round(box.right - x),
                      std::round(box.top - y)};
    const auto width = static_cast<int>(middle.width());
    const auto height = static_cast<int>(middle.height());
    const std::vector<std::uint32_t> pixels = pixels_in(game, middle);
    std::vector<float> colours(3 * kGrid * kGrid);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(row * width + column)];
            const auto part = static_cast<std::size_t>(3 * ((row * kGrid / height) * kGrid + column * kGrid / width));
            for (std::size_t channel = 0; channel < 3; ++channel) {
                colours[part + channel] += static_cast<float>((pixel >> (16 - 8 * channel)) & 0xFF);
            }
        }
    }
    for (float& colour : colours) colour /= static_cast<float>(width * height) / (kGrid * kGrid);
    return colours;
}

float difference(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum;
}

const std::vector<Vec2> kBagWheels = {{452, 446}, {497, 446}, {539, 446}, {579, 446}};
const std::vector<Vec2> kBlackNumbers = {{463, 421}, {497, 421}, {530, 421}, {562, 421}};
constexpr Vec2 kBagOpener{418, 373};
constexpr Vec2 kLastBagOpener{551, 426};
constexpr Vec2 kTShirtOpener{417, 461};

TEST(Room3, ItsSolutionEndsInTheScannerAndTheHubAtItsLastStage) {
    Room3 game;
    game.play_to_end();
    EXPECT_EQ(game.scene(), "case_1");
    EXPECT_TRUE(game.shows("case_1_step_4_msg.png"));
    for (const int step :
         {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 46, 47, 48, 49, 54, 55, 56, 57, 58, 59}) {
        EXPECT_TRUE(game.has_done(1, step)) << "step " << step;
    }
}

// A piece in the panel is a small print of the picture that it lays in the frame, so that the player can tell where
// each goes: of the six pictures in the finished photo, the one it lays is the one it looks most like.
TEST(Room3, EachPhotoPieceInThePanelLooksLikeThePictureThatItLaysInTheFrame) {
    struct Piece {
        std::string icon;
        Vec2 place;
    };
    const Piece pieces[] = {
        // Where the solution lays each.
        {"main-pnl_17.png", {418, 362}}, {"main-pnl_18.png", {421, 432}}, {"main-pnl_19.png", {522, 367}},
        {"main-pnl_20.png", {419, 515}}, {"main-pnl_21.png", {525, 439}}, {"main-pnl_22.png", {536, 514}},
    };
    const auto in_frame = [](TestGame& game) {
        std::set<std::string> laid;
        for (const SpriteView& view : game.sprites()) {
            if (view.picture.starts_with("case_1_image_pices_") && view.opacity > 0) laid.insert(view.picture);
        }
        return laid;
    };
    Room3 game;
    game.play_to("Drag the piece from the clock");
    std::map<std::string, std::vector<float>> looks;
    for (const Piece& piece : pieces) looks[piece.icon] = colours_of(game, game.find(piece.icon)->box);

    std::map<std::string, std::string> lays;
    for (const Piece& piece : pieces) {
        const std::set<std::string> before = in_frame(game);
        game.drag(piece.icon, piece.place);
        game.wait(1);
        std::vector<std::string> shown;
        std::ranges::set_difference(in_frame(game), before, std::back_inserter(shown));
        ASSERT_EQ(shown.size(), 1U) << piece.icon << " laid at " << testing::PrintToString(piece.place);
        lays[piece.icon] = shown.front();
    }
    for (const std::string& laid : lays | std::views::values) looks[laid] = colours_of(game, game.find(laid)->box);
    for (const auto& [icon, laid] : lays) {
        const auto likest = std::ranges::min(lays | std::views::values, {}, [&](const std::string& other) {
            return difference(looks[icon], looks[other]);
        });
        EXPECT_EQ(likest, laid) << icon;
    }
}

// A tap on an opener just after a tap on the close button: the close function runs before the open function.
TEST(Room3, AnOpenerWhoseCloseUpWasClosedBeforeItOpenedLeavesTheOthersWorking) {
    Room3 game;
    game.start_with({});
    game.tap("case_1_cutter.png");
    game.wait(1);
    game.tap("close.png");
    game.tap(kTShirtOpener);
    game.wait(1.5);
    EXPECT_THAT(game.pictures(), Not(Contains("case_1_t-shirt_popup.png")));
    EXPECT_THAT(game.pictures(), Not(Contains("close.png")));

    game.open_close_up(kTShirtOpener);
    EXPECT_THAT(game.pictures(), Contains("case_1_t-shirt_popup.png"));
    EXPECT_THAT(game.pictures(), Contains("close.png"));
}

// Once the pipes are cut, a slide of the finger over the key does not cut them again.
TEST(Room3, TheUsedUpCutterDoesNothing) {
    Room3 game;
    game.play_to("Take the key.");
    game.clear_events();
    game.drag(Vec2{300, 250}, Vec2{700, 500});  // across the key
    EXPECT_THAT(game.sounds(), Not(Contains("cuttingspray.mp3")));
    EXPECT_TRUE(game.takes_input());
    game.tap("case_1_3_key_pop.png");
    game.wait(2.7);
    EXPECT_TRUE(game.has_done(1, 21));
}

TEST(Room3, WhatIsInHandWhenATouchIsCancelledOrMissesGoesBackToThePanelAndStillWorks) {
    struct Case {
        std::string_view page;
        std::optional<Vec2> opener;
        std::string icon;
        Vec2 slot;
        Vec2 target;
        std::string_view works;
    };
    const Case cases[] = {
        {"Tap the key behind the bars", Vec2{68, 646}, "main-pnl_23.png", {702, 41}, {512, 384}, "cuttingspray.mp3"},
        {"Open the empty frame", Vec2{347, 473}, "main-pnl_20.png", {623, 34}, {419, 515}, "sfx_complete.mp3"},
        {"Open the covered hatch",
         kLastBagOpener,
         "case_1_3_bag_anim_2.png",
         {860, 38},
         {510, 415},
         "sfx_complete.mp3"},
        {"Drag the screwdriver", {}, "case_1_screwdriver.png", {167, 42}, {198, 522}, "sfx_complete.mp3"},
    };
    for (const Case& held : cases) {
        SCOPED_TRACE(held.icon);
        Room3 game;
        game.play_to(held.page);
        if (held.opener) game.open_close_up(*held.opener);
        game.down(held.icon);
        game.move(Vec2{300, 600});
        game.move(Vec2{320, 600});
        game.cancel();
        EXPECT_EQ(game.place_of(held.icon), held.slot);
        game.drag(Vec2{700, 650}, Vec2{600, 650});  // a later touch does not find it still in hand
        EXPECT_EQ(game.place_of(held.icon), held.slot);
        game.drag(held.icon, Vec2{900, 300});  // and a drop on nothing puts it back too
        EXPECT_EQ(game.place_of(held.icon), held.slot);

        game.clear_events();
        game.drag(held.icon, held.target);
        EXPECT_THAT(game.sounds(), Contains(std::string(held.works)));
    }
}

// The screwdriver in hand takes a bolt out with the zone at its tip, which follows 65 to the right of the finger and
// 20 above it: the tip is drawn there.
TEST(Room3, TheScrewdriverInHandIsDrawnWithItsTipWhereItTakesOutABolt) {
    Room3 game;
    game.play_to("Drag the screwdriver");
    game.down("case_1_screwdriver.png");
    game.move(Vec2{420, 360});
    game.move(Vec2{430, 380});
    const std::vector<SpriteView> in_view = game.sprites();
    const auto tip_zone = std::ranges::find_if(in_view, [](const SpriteView& view) {
        return view.picture == "hidden_object.png" && std::abs(view.scale - 0.2f) < 0.01f;
    });
    ASSERT_NE(tip_zone, in_view.end());
    const Rect tip = tip_zone->box;
    EXPECT_EQ(tip.centre(), Vec2(495, 400));
    const std::vector<std::uint32_t> with = pixels_in(game, tip);

    game.move(Vec2{430, 250});
    EXPECT_GE(pixels_changed(with, pixels_in(game, tip)), with.size() / 4) << "of " << with.size();
}

TEST(Room3, TheBoltsOfAPartitionTakenOffOnAnEarlierVisitStayGone) {
    Room3 game;
    game.start_with({48, 49, 54, 55, 56, 57});
    game.open_close_up(kLastBagOpener);
    EXPECT_THAT(game.pictures(), Not(Contains("case_1_last_bag_ballts.png")));
    EXPECT_THAT(game.pictures(), Not(Contains("case_1_last_bag_partion_1.png")));
    EXPECT_THAT(game.pictures(), Not(Contains("case_1_screwdriver.png")));
    EXPECT_EQ(game.find("case_1_last_bag.png")->opacity, 255);

    game.tap(Vec2{400, 360});
    game.wait(2.6);
    EXPECT_TRUE(game.has_done(1, 58));
    EXPECT_TRUE(game.shows("main-pnl_11.png"));
}

TEST(Room3, TakingTheThirdPieceOfEvidenceStartsTheScanner) {
    Room3 game;
    game.play_to("Take the packet of cigarettes.");
    game.tap("case_1_last_avidance_item_1.png");
    game.wait(2.7);
    game.tap("case_1_last_avidance_item_2.png");
    game.wait(2.7);
    game.clear_events();
    game.tap("case_1_last_avidance_item_3.png");
    EXPECT_FALSE(game.takes_input());
    game.wait(2.1);
    EXPECT_THAT(game.timeline({"sound", "input"}),
                testing::ElementsAre("0.000 sound touchWrong.mp3", "0.000 input off",
                                     "0.000 sound hair-colour-done.mp3", "2.000 input on"));
    EXPECT_TRUE(game.shows("case_1_scan-BG.png"));
    EXPECT_TRUE(game.shows("scan-3.png"));
    EXPECT_THAT(game.pictures(), Not(Contains("case_1_last_avidance_pop.png")));
    EXPECT_EQ(game.find("Description.png")->opacity, 254);

    game.tap("Description.png");  // the help button does not work in the scanner
    game.wait(1.5);
    EXPECT_EQ(game.scene(), kRoom);
}

// The T-shirt's tap zone lies under the packet of cigarettes and the bag's under the watch, and the close-up's frame
// hides both: the tap that takes the last of the three opens nothing else, and input stays off until the scanner.
TEST(Room3, TheTapThatTakesTheLastEvidenceAndHitsAnOpenerKeepsInputOffUntilTheScannerIsShown) {
    struct Case {
        const char* first;
        const char* second;
        Vec2 last;  ///< on the third item and on an opener
    };
    const Case cases[] = {
        {"case_1_last_avidance_item_2.png", "case_1_last_avidance_item_3.png", {425, 460}},
        {"case_1_last_avidance_item_1.png", "case_1_last_avidance_item_3.png", {425, 365}},
    };
    for (const Case& evidence : cases) {
        SCOPED_TRACE(testing::PrintToString(evidence.last));
        Room3 game;
        game.play_to("Take the packet of cigarettes.");
        game.tap(evidence.first);
        game.wait(2.7);
        game.tap(evidence.second);
        game.wait(2.7);
        game.clear_events();
        game.tap(evidence.last);
        game.wait(2.1);
        EXPECT_THAT(game.timeline({"sound", "input"}),
                    testing::ElementsAre("0.000 sound touchWrong.mp3", "0.000 input off",
                                         "0.000 sound hair-colour-done.mp3", "2.000 input on"));
        EXPECT_TRUE(game.shows("scan-3.png"));
        EXPECT_EQ(game.find("Description.png")->opacity, 254);
    }
}

// The wheels' combinations are the digits they show: the bag's 5 2 0 7 with its third wheel turned to 0 or left
// alone, and the last bag's 6 1 8 4. The first tap of a wheel shows 0 again.
TEST(Room3, TheLocksOpenOnTheDigitsTheyShow) {
    struct Case {
        bool last_bag;
        std::vector<int> taps;
        bool opens;
    };
    const Case cases[] = {
        {false, {6, 3, 0, 8}, true},  {false, {6, 3, 1, 8}, true},  {false, {6, 3, 11, 8}, true},
        {false, {6, 3, 2, 8}, false}, {false, {5, 3, 0, 8}, false}, {false, {6, 3, 10, 8}, false},
        {true, {7, 2, 9, 5}, true},   {true, {17, 2, 9, 5}, true},  {true, {7, 2, 9, 4}, false},
        {true, {7, 2, 0, 6}, false},
    };
    for (const Case& lock : cases) {
        SCOPED_TRACE(testing::Message() << (lock.last_bag ? "last bag" : "bag") << " "
                                        << testing::PrintToString(lock.taps));
        Room3 game;
        if (lock.last_bag) {
            game.start_with({48, 49, 54, 55, 56, 57, 58});
            game.open_close_up(game.locate("main-pnl_11.png"));
            game.turn_wheels(kBlackNumbers, lock.taps);
        } else {
            game.start_with({48});
            game.open_close_up(kBagOpener);
            game.turn_wheels(kBagWheels, lock.taps);
        }
        game.wait(2.1);
        EXPECT_EQ(game.has_done(1, lock.last_bag ? 59 : 49), lock.opens);
        EXPECT_EQ(game.shows(lock.last_bag ? "case_1_bag_item.png" : "case_1_3_bag_anim_3.png"), lock.opens);
    }
}

TEST(Room3, TheComputerTakesItsPasswordAndNothingElse) {
    struct Case {
        std::string_view typed;
        bool accepted;
    };
    const Case cases[] = {
        {"Torvane@475", true},
        {"torvane@475", true},
        {"TORVANE@475", true},
        {"Torvane@476", false},
        {"", false},
        {"Torvane@475 ", false},
        {"Torvane 475", false},
        {"Torvane@4750000000", false},
        {"Törvane@475", false},
    };
    for (const Case& password : cases) {
        SCOPED_TRACE(password.typed);
        Room3 game;
        game.start_with({24});
        game.open_close_up({155, 133});
        game.tap(Vec2{517, 387});
        game.type(password.typed);
        game.enter();
        game.wait(1);
        EXPECT_EQ(game.has_done(1, 47), password.accepted);
        EXPECT_EQ(game.shows("case_1_computer_item_6.png"), password.accepted);
        if (!password.accepted) {
            EXPECT_TRUE(game.shows("case_1_computer_item_2.png"));
            game.tap("case_1_computer_item_2.png");  // the enter key finds the box wiped
            game.wait(3.1);
            EXPECT_FALSE(game.has_done(1, 47));
            EXPECT_TRUE(game.takes_input());
        }
    }
}

TEST(Room3, TheRandomPlayersGuideSolvesIt) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Room3 game;
        game.start_with({});
        game.finish_with_guide(seed);
    }
}

// The help screen and back, at each page before the scanner: what has a flag comes back, some steps have none, and
// the room can still be solved.
TEST(Room3, BackFromTheHelpScreenTheFlaggedStepsAreBack) {
    const std::string_view unflagged[] = {
        // The pipes are whole again, and the cutter is back.
        "Take the key.",
        // The bolts are all back, and the screwdriver with them.
        "Then on the top right bolt.",
        "Then on the bottom left bolt.",
        "The panel swings on the last bolt: take that one out too.",
        // The tin and the evidence are back in the last bag.
        "Take the packet of cigarettes.",
        "Take the watch.",
        "Take the notebook: all three go through the scanner.",
    };
    int trips = 0;
    for (const std::string& line : solution()) {
        if (!line.starts_with("page ")) continue;
        const std::string page = line.substr(6, line.size() - 7);
        if (page.starts_with("Put the things through the scanner")) break;
        SCOPED_TRACE(page);
        Room3 game;
        game.play_to(page);
        const std::vector<std::string> panel = panel_of(game.sprites());
        game.tap("Description.png");
        game.wait(1.5);
        ASSERT_EQ(game.scene(), "LevelScreen_Help");
        game.back();
        game.wait(1.5);
        ASSERT_EQ(game.scene(), kRoom);
        ++trips;
        if (std::ranges::find(unflagged, page) == std::end(unflagged)) {
            EXPECT_EQ(panel_of(game.sprites()), panel);
        }
        game.finish_with_guide();
    }
    EXPECT_EQ(trips, 33);  // every page before the scanner
}

}  // namespace
}  // namespace quill
