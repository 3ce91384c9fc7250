/*
 * Plays the rooms of the second case, from the first object in the bedroom to the arrest, in a
 * simulated game. Most tests begin in the middle: a list of done steps is handed to the game,
 * which builds the room as for a returning player, and taps and drags then go on from there.
 * Results are read from the sprites in view, the step flags and the recorded events, which pile up
 * until they are cleared. Matching and Laptop extend the common fixture with a later starting
 * point, and Restore checks the rebuilt rooms themselves.
 */
#include <numeric>
#include <set>

#include "common/progress.h"
#include "replay/script.h"
#include "support/test_game.h"

namespace quill {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr int kCase = 2;
// Where the arrow to the next room stands. It is also tapped while still empty, since the end of a
// touch is what brings the arrow.
constexpr Vec2 kNextArrow{980, 416};

// Both ends count: steps(3, 7) gives 3, 4, 5, 6, 7. The last may be one below the first, which
// gives an empty list, but no lower, as the size is cast to an unsigned type.
std::vector<int> steps(int first, int last) {
    std::vector<int> all(static_cast<std::size_t>(last - first + 1));
    std::iota(all.begin(), all.end(), first);
    return all;
}

/// Every step up to and including the last, as a returning player has them.
std::vector<int> steps_up_to(int last) {
    // Steps 1 and 2 are written by the scene before this one, so the list starts at 3. The erase
    // goes by value, not by position, and does nothing to a list that ends before 13.
    std::vector<int> done = steps(3, last);
    std::erase(done, 13);
    return done;
}

long count_of(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::count(list, item);
}

// Each test gets a fixture of its own and so a new game, but start may be called again within a
// test to set the rooms up from another list of steps.
class Investigation : public ::testing::Test {
protected:
    void start(const std::vector<int>& done) { game.start_at("case_2_investigation", kCase, done); }

    // Counts since the last clear_events, and counts writes rather than reading the flag, because
    // a step done twice leaves the same value as one done once. For step 7 it looks for "store
    // case_2[7] 2".
    long writes_of(int step) { return count_of(game.events("store"), "store " + StepFlag{kCase, step}.key() + " 2"); }

    TestGame game;
};

TEST_F(Investigation, TheWalkthroughSolvesTheCaseAndOpensCase3) {
    game.run_file(walkthrough(kCase));
    EXPECT_EQ(game.key("case_level"), 3);
    EXPECT_EQ(game.key("case_level_2"), 3);
    EXPECT_TRUE(game.shows("Level-completed.png"));
}

// The helper hands the game to the check, so no fixture is needed. The suite has a name of its own
// because GoogleTest does not let TEST and TEST_F share one.
TEST(InvestigationHelpTrips, WhatHasAFlagComesBackAndTheCaseCanStillBeFinished) {
    const int trips = take_every_help_trip(kCase, [](TestGame& game, const std::vector<SpriteView>& before) {
        const std::vector<SpriteView> after = game.sprites();
        EXPECT_EQ(after.front().picture, before.front().picture) << "the room";
        // What was used up without a flag of its own, like the key in the safe, may come back too.
        for (const std::string& item : panel_of(before)) EXPECT_THAT(panel_of(after), Contains(item));
    });
    EXPECT_GE(trips, 69);  // every page from the counter to the last drag: input is off in the call and the arrest
}

TEST_F(Investigation, ANewGameShowsOnlyTheBedroom) {
    start({});
    // The panel's own picture counts as part of it, so a list of just that one means that no item
    // has been collected.
    EXPECT_EQ(panel_of(game.sprites()), std::vector<std::string>{"case_2_pnl.png"});
    for (const char* object : {"case_2_avidance_1.png", "case_2_avidance_2.png", "case_2_avidance_3.png",
                               "case_2_avidance_4.png", "case_2_part_1.png", "Description.png"}) {
        EXPECT_TRUE(game.shows(object)) << object;
    }
    EXPECT_FALSE(game.shows("next_arrow.png"));
    EXPECT_FALSE(game.shows("case_2_laptop.png"));
}

// A room move closes what is open a moment later; a close-up asked for in that moment must not block all others.
TEST_F(Investigation, AnObjectTappedJustAsTheRoomChangesStillOpensLater) {
    start(steps(3, 7));
    game.tap(kNextArrow);  // its end brings the arrow
    game.wait(0.6);
    game.tap("next_arrow.png");
    // Follows the arrow's tap with no wait, so that it falls into the moment before the move
    // closes what is open.
    game.tap("case_2_avidance_5.png");
    game.wait(0.5);
    // Makes sure that this first tap opened nothing. Otherwise the checks below could pass on a
    // close-up left from it, without the second tap having worked.
    ASSERT_FALSE(game.shows("case_2_breslate_pop.png"));

    game.tap("case_2_avidance_5.png");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("case_2_breslate_pop.png"));
    EXPECT_TRUE(game.shows("close.png"));
}

// Input comes back at 2.5 s, while the item is still on its way to the panel.
TEST_F(Investigation, AnItemIsTakenOnceThoughItIsStillFlying) {
    start(steps(3, 6));
    game.tap("case_2_part_1.png");
    game.wait(0.5);
    game.tap("case_2_paper-piece-1.png");
    game.wait(2.52);
    // Both conditions have to hold for the second tap to mean anything: the game listens again,
    // and the piece is still in view. The wait of 2.52 ends just after input returns at 2.5.
    ASSERT_TRUE(game.takes_input());
    ASSERT_TRUE(game.shows("case_2_paper-piece-1.png"));
    game.tap("case_2_paper-piece-1.png");
    game.wait(3);

    // Nothing was cleared since the start, so the count covers both taps.
    EXPECT_EQ(count_of(game.sounds(), "click_3.mp3"), 1);
    EXPECT_EQ(writes_of(7), 1);
}

/// The sprites that stand somewhere else than a frame before. None, if anything came into view or left it meanwhile.
std::vector<SpriteView> moved(const std::vector<SpriteView>& before, const std::vector<SpriteView>& after) {
    // The lists are compared picture by picture and in order, so that the same index means the
    // same sprite in both below. Sprites that merely swap places in the drawing order also give an
    // empty result.
    if (!std::ranges::equal(before, after, {}, &SpriteView::picture, &SpriteView::picture)) return {};
    // Shifts below a hundredth of a unit, x and y added together, count as standing still.
    constexpr float kStill = 0.01f;
    std::vector<SpriteView> moving;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Vec2 from = before[i].centre;
        const Vec2 to = after[i].centre;
        if (std::abs(to.x - from.x) + std::abs(to.y - from.y) > kStill) moving.push_back(after[i]);
    }
    return moving;
}

// Through the whole case, what travels to the panel is the item that was taken, and it lands where its icon then
// stands. The scrap in the dress part flies as the fifth scrap, its icon's picture.
TEST(InvestigationFlights, EveryTakeFliesThePictureTakenToTheSlotOfItsIcon) {
    // Each row is recognised by its step's flag. Where both pictures are the same, as for step 11,
    // the item travels as its own icon; elsewhere the icon takes over in the slot.
    const struct {
        int step;
        std::string flies;
        std::string lands_as;  ///< what stands in the slot afterwards
    } takes[] = {
        {3, "case_2_belt-1.png", "case_2_pnl_item_12.png"},
        {4, "case_2_hukka-1.png", "case_2_pnl_item_13.png"},
        {5, "case_2_watch-1.png", "case_2_pnl_item_14.png"},
        {6, "case_2_maflar-1.png", "case_2_pnl_item_15.png"},
        {7, "case_2_paper-piece-1.png", "case_2_pnl_item_7.png"},
        {9, "case_2_breslate_in_pop.png", "case_2_pnl_item_16.png"},
        {10, "case_2_gogals-1.png", "case_2_pnl_item_17.png"},
        {11, "case_2_pnl_item_10.png", "case_2_pnl_item_10.png"},
        {12, "case_2_pnl_item_2.png", "case_2_pnl_item_2.png"},
        {15, "case_2-box_use-part-4.png", "case_2_pnl_item_8.png"},
        {16, "case_2_key.png", "case_2_pnl_item_4.png"},
        {17, "case_2_locker-pic-2.png", "case_2_locker-pic-2.png"},
        {18, "case_2_dust_part-1.png", "case_2_pnl_item_5.png"},
        {19, "case_2_dust_paper-piece-5.png", "case_2_pnl_item_6.png"},
        {20, "case_2_pen-drive.png", "case_2_pnl_item_11.png"},
        {22, "case_2_hat-popup-1.png", "case_2_pnl_item_18.png"},
        {23, "case_2_mobile-in-popup-.png", "case_2_pnl_item_19.png"},
        {24, "case_2_pnl_item_9.png", "case_2_pnl_item_9.png"},
        {25, "case_2_dress_pop_3.png", "case_2_pnl_item_3.png"},
        {33, "case_2_paper_final-piece-.png", "case_2_paper_final-piece-.png"},
    };
    constexpr double kFlight = 2.7;  // from the tap until the item has landed and given way to its icon

    TestGame game;
    std::set<int> flown;
    for (const std::string& line : read_script(walkthrough(kCase))) {
        // Cleared before every line of the script, so that the writes read below belong to this
        // line alone.
        game.clear_events();
        game.run(line);
        const std::vector<std::string> writes = game.events("store");
        // A line counts as a take if it set the flag of a row to 2. Lines that set none of these
        // flags are passed over.
        const auto take = std::ranges::find_if(takes, [&](const auto& each) {
            return count_of(writes, "store " + StepFlag{kCase, each.step}.key() + " 2") > 0;
        });
        if (take == std::end(takes)) continue;
        SCOPED_TRACE(line);
        flown.insert(take->step);

        std::set<std::string> travellers;
        Vec2 landed{};
        std::vector<SpriteView> before = game.sprites();
        // Steps one frame at a time and compares each with the one before, so a second sprite that
        // moves even briefly is caught. The point of the last movement seen is kept as the landing
        // place.
        for (const double end = game.time() + kFlight; game.time() < end;) {
            game.step();
            std::vector<SpriteView> after = game.sprites();
            for (const SpriteView& view : moved(before, after)) {
                travellers.insert(view.picture);
                landed = view.centre;
            }
            before = std::move(after);
        }
        EXPECT_THAT(travellers, testing::ElementsAre(take->flies));
        // Rounded, because a last shift too small to count as movement may leave the recorded
        // point a fraction short of the slot.
        EXPECT_EQ((Vec2{std::round(landed.x), std::round(landed.y)}), game.place_of(take->lands_as));
    }
    // Guards against a walkthrough that skips a take: its row would otherwise never be checked,
    // and the test would still pass.
    EXPECT_EQ(flown.size(), std::size(takes));
}

TEST_F(Investigation, TheRoomArrowComesAtTheEndOfTheTouchAfterTheLastTake) {
    start(steps(3, 6));
    game.tap("case_2_part_1.png");
    game.wait(0.5);
    game.tap("case_2_paper-piece-1.png");
    game.wait(3);
    EXPECT_FALSE(game.shows("next_arrow.png"));
    game.tap("close.png");
    game.wait(1);
    EXPECT_FALSE(game.shows("next_arrow.png")) << "the close button's own touch went unheard";
    // Any later touch will do, even one on the empty place of the arrow. The arrow appears as this
    // touch ends, so this tap does not follow it yet.
    game.tap(kNextArrow);
    game.wait(0.6);
    EXPECT_TRUE(game.shows("next_arrow.png"));
}

// Followed while it still grows in, an arrow goes all the same: it does not grow back to lead the same way again,
// which on the way back to the study brought the board up a second time, over the laptop.
TEST_F(Investigation, AnArrowFollowedWhileItGrowsInIsGoneForGood) {
    struct Case {
        std::vector<int> done;
        Vec2 edge;
        const char* arrow;
    };
    // One arrow for each direction, each from a state in which the room's last take is already
    // done.
    const Case cases[] = {
        {steps(3, 7), kNextArrow, "next_arrow.png"},
        {steps_up_to(25), {50, 416}, "prev_arrow.png"},
    };
    for (const Case& arrow : cases) {
        SCOPED_TRACE(arrow.arrow);
        start(arrow.done);
        game.tap(arrow.edge);  // its end brings the arrow
        // Short enough that the arrow is in view but not yet full grown, which the next tap
        // depends on.
        game.wait(0.2);
        ASSERT_TRUE(game.shows(arrow.arrow));
        game.tap(arrow.edge);
        game.wait(1);
        EXPECT_FALSE(game.shows(arrow.arrow));
        game.clear_events();
        // Taps the place once more. Silence shows that no arrow is left there to follow, even one
        // that cannot be seen.
        game.tap(arrow.edge);
        game.wait(1);
        EXPECT_THAT(game.sounds(), testing::IsEmpty());
    }
}

// Starts with everything done up to step 37, when the evidence in the panel is ready to be dragged
// to its spots on the suspect.
class Matching : public Investigation {
protected:
    void SetUp() override {
        start(steps_up_to(37));
        game.wait(0.5);
    }
};

// The first icon on the waist's spot stays there for a moment before it leaves; it counts once.
TEST_F(Matching, TheFirstIconOnTheSharedSpotIsMatchedOnce) {
    game.clear_events();
    game.drag("case_2_pnl_item_12.png", Vec2{542, 528});
    // Dropped on no spot at all, while the first icon is still on the waist. The end of this
    // second drag must not count the first icon again.
    game.drag("case_2_pnl_item_14.png", Vec2{800, 300});
    game.wait(1);

    EXPECT_EQ(count_of(game.sounds(), "sfx_complete.mp3"), 1);
    EXPECT_EQ(writes_of(43), 1);
    // The hint belongs to both icons of the spot: it stays after the first and goes when item 16
    // has been matched too.
    EXPECT_TRUE(game.shows("case_2_hint_img_2.png"));
    game.drag("case_2_pnl_item_16.png", Vec2{542, 528});
    game.wait(0.5);
    EXPECT_FALSE(game.shows("case_2_hint_img_2.png"));
}

TEST_F(Matching, AWrongSpotKeepsTheIconWhereItWasDroppedForAnotherTry) {
    game.drag("case_2_pnl_item_14.png", Vec2{437, 574});  // the dress's spot
    game.wait(0.5);
    EXPECT_EQ(game.place_of("case_2_pnl_item_14.png"), (Vec2{437, 574}));
    EXPECT_FALSE(game.has_done(kCase, 39));
    // The drag starts from where the icon was dropped, not from its slot in the panel.
    game.drag("case_2_pnl_item_14.png", Vec2{676, 519});
    EXPECT_TRUE(game.has_done(kCase, 39));
}

TEST_F(Matching, OnReturnTheFirstSuspectCannotBeOpenedAgain) {
    game.clear_events();
    game.tap("case_2_criminal_1_pic.png");
    game.wait(0.5);
    // A photo that opened again would bring its picture and its sound, so both are ruled out, and
    // the first hint has to stay up.
    EXPECT_FALSE(game.shows("case_2_final_img_1.png"));
    EXPECT_THAT(game.sounds(), Not(Contains("select_itemicon1.mp3")));
    EXPECT_TRUE(game.shows("case_2_hint_img_1.png"));
}

TEST_F(Matching, TheTenthMatchEndsInTheArrest) {
    // Replaces the state from SetUp with one in which nine of the ten matches are done and item 16
    // is the one left.
    start(steps_up_to(46));
    game.wait(0.5);
    game.drag("case_2_pnl_item_16.png", Vec2{542, 528});
    EXPECT_FALSE(game.takes_input());
    // The message is up 11 seconds after the drop and the end screen within the next second. Input
    // is off from the drop and has to be back by then.
    game.wait(11);
    EXPECT_TRUE(game.shows("case_2_arrest_message.png"));
    game.wait(1);
    EXPECT_TRUE(game.shows("Level-completed.png"));
    EXPECT_TRUE(game.takes_input());
}

TEST_F(Investigation, TheKeyThatOpenedTheSafeIsNotSeenInItAgain) {
    start(steps_up_to(16));
    game.tap("case_2_pic-1.png");
    game.wait(0.5);
    game.drag("case_2_pnl_item_4.png", Vec2{512, 402});
    game.wait(3.2);
    game.tap("case_2_locker-pic-2.png");
    game.wait(3);
    game.tap("close.png");
    game.wait(1);
    game.tap("case_2_hide-pic-1.png");
    game.wait(1);
    // The opened safe has to be in view first, or the picture missing from it would prove nothing.
    ASSERT_TRUE(game.shows("case_2_locker(4).png"));
    EXPECT_FALSE(game.shows("case_2_locker(1).png"));
}

// Once the note is taken, the board stays up as a close-up, and it hides the laptop on the desk: a tap there opens
// nothing until the board is closed, so that the laptop never stands over the board, to be left up at the arrest.
TEST_F(Investigation, TheBoardHidesTheLaptopUntilItIsClosedAndIsGoneAtTheArrest) {
    // Leaves one scrap to be placed, step 32, so that the test itself completes the board and
    // takes the note, step 33.
    start(steps_up_to(31));
    game.wait(0.6);
    game.drag("case_2_pnl_item_10.png", Vec2{554, 369});  // the last scrap
    game.wait(1.5);
    game.tap("case_2_paper_final-piece-.png");
    game.wait(3);
    game.clear_events();
    game.tap({457, 350});  // the laptop, under the board
    game.wait(0.5);
    EXPECT_THAT(game.events(), testing::IsEmpty());
    EXPECT_FALSE(game.shows("case_2_lp_pop_bg.png"));
    // Stops here if the board is gone, since the close button tapped next has to be the board's.
    ASSERT_TRUE(game.shows("case_2_paper-piece_BG.png"));

    game.tap("close.png");
    game.wait(1);
    game.tap({457, 350});
    game.wait(0.5);
    // From here to the pen drive the laptop is used as a player would: power button, code box, the
    // code, the arrow beside the box. The pen drive is taken only after the code.
    game.tap({721, 340});
    game.wait(0.5);
    game.tap({490, 473});
    game.type("3047");
    game.tap({565, 473});
    game.drag("case_2_pnl_item_11.png", Vec2{833, 227});
    game.wait(1.5);
    for (const char* photo :
         {"case_2_folder.png", "case_2_criminal_1_pic.png", "case_2_img_Close_btn.png", "case_2_criminal_2_pic.png"}) {
        game.tap(photo);
        game.wait(0.5);
    }
    // Pairs of an icon's number and its spot. Items 12 and 16 share the waist at {542, 528}, so
    // that spot is used twice.
    const std::pair<int, Vec2> matches[] = {{3, {437, 574}},  {14, {676, 519}}, {18, {352, 656}}, {13, {368, 623}},
                                            {17, {434, 651}}, {12, {542, 528}}, {19, {628, 631}}, {15, {654, 583}},
                                            {2, {322, 537}},  {16, {542, 528}}};
    for (const auto& [icon, spot] : matches) game.drag("case_2_pnl_item_" + std::to_string(icon) + ".png", spot);

    game.wait(2);
    ASSERT_TRUE(game.shows("case_2_end_img_1.png"));
    // Looked for twice, as the arrest begins and at the end screen, so a board that comes back in
    // between is noticed too.
    EXPECT_FALSE(game.shows("case_2_paper-piece_BG.png"));
    game.wait(10);
    ASSERT_TRUE(game.shows("Level-completed.png"));
    EXPECT_FALSE(game.shows("case_2_paper-piece_BG.png"));
}

// Starts with the note in the panel and the laptop switched on, waiting for its code. Events are
// cleared last, so that the tests hear just the sounds of their own steps.
class Laptop : public Investigation {
protected:
    void SetUp() override {
        start(steps_up_to(33));
        game.tap({457, 350});
        game.wait(0.5);
        game.tap({721, 340});
        game.wait(0.5);
        game.clear_events();
    }

    // Sends the code with the keyboard's done key. Tests of the arrow beside the box tap that
    // themselves.
    void enter(std::string_view code) {
        game.tap({490, 473});
        game.type(code);
        game.enter();
    }
};

TEST_F(Laptop, AWrongCodeOnlyEmptiesTheBox) {
    // Besides wrong digits and lengths, these try a leading space, a letter of two bytes in UTF-8
    // and full-width digits, which look like the right code but are other characters.
    for (const std::string_view code : {"", "3046", "304", "12345", " 304", "3é47", "３０４７"}) {
        SCOPED_TRACE(code);
        enter(code);
        // Tries the arrow as well, right after the done key has turned the code down, so neither
        // way may let it through.
        game.tap({565, 473});
        EXPECT_FALSE(game.has_done(kCase, 34));
        EXPECT_TRUE(game.shows("case_2_lp_pass_item_3.png"));
        EXPECT_TRUE(game.shows("case_2_paper_final-piece-.png")) << "the note stays in the panel";
    }
    EXPECT_THAT(game.sounds(), Not(Contains("sfx_complete.mp3")));
    // The right code still works after seven wrong ones, which it could not if anything of them
    // were left in the box before it.
    enter("3047");
    EXPECT_TRUE(game.has_done(kCase, 34));
}

TEST_F(Laptop, TheDoneKeyTakesTheCodeSilently) {
    enter("3047");
    EXPECT_TRUE(game.has_done(kCase, 34));
    EXPECT_THAT(game.sounds(), Not(Contains("sfx_complete.mp3")));
    EXPECT_FALSE(game.shows("case_2_lp_pass_item_3.png"));
    EXPECT_FALSE(game.shows("case_2_paper_final-piece-.png"));
}

TEST_F(Laptop, TheArrowBesideTheBoxTakesTheCodeWithASound) {
    // Does not use enter(), which would send the code with the done key before the arrow is
    // tapped.
    game.tap({490, 473});
    game.type("3047");
    game.tap({565, 473});
    EXPECT_TRUE(game.has_done(kCase, 34));
    EXPECT_THAT(game.sounds(), Contains("sfx_complete.mp3"));
}

TEST_F(Laptop, APenDriveDroppedOutsideTheWindowStaysInReach) {
    enter("3047");
    // Lets go far beyond the right edge and below the bottom. The icon has to stay somewhere a
    // touch can reach, because the next drag picks it up from where it stands.
    game.drag("case_2_pnl_item_11.png", Vec2{1400, -300});
    game.wait(0.5);
    ASSERT_TRUE(game.shows("case_2_pnl_item_11.png"));
    game.drag("case_2_pnl_item_11.png", Vec2{833, 227});
    EXPECT_TRUE(game.has_done(kCase, 35));
}

TEST_F(Investigation, OnReturnAnUnlockedLaptopStaysUnlocked) {
    start(steps_up_to(34));
    game.tap({457, 350});
    game.wait(0.5);
    // The power button is still needed on return; what is remembered is the code, step 34, so the
    // box must not appear.
    game.tap({721, 340});  // its power button
    game.wait(0.5);
    EXPECT_FALSE(game.shows("case_2_lp_pass_item_3.png"));
    game.drag("case_2_pnl_item_11.png", Vec2{833, 227});
    EXPECT_TRUE(game.has_done(kCase, 35));
}

TEST_F(Investigation, ACancelledOrMissedScrapGoesBackToItsSlot) {
    start(steps_up_to(26));
    game.wait(0.5);
    const Vec2 slot = game.place_of("case_2_pnl_item_5.png");
    // Pressed, moved and cancelled one by one, since drag() ends by letting go, which would be a
    // drop.
    game.down("case_2_pnl_item_5.png");
    game.move(Vec2{600, 300});
    game.cancel();
    EXPECT_EQ(game.place_of("case_2_pnl_item_5.png"), slot);
    // Unlike the pen drive and the evidence, a scrap goes home after every miss, whether it falls
    // outside the window or on another scrap's slot.
    game.drag("case_2_pnl_item_5.png", Vec2{-200, 900});
    EXPECT_EQ(game.place_of("case_2_pnl_item_5.png"), slot);
    game.drag("case_2_pnl_item_5.png", Vec2{474, 437});  // the second scrap's slot
    EXPECT_EQ(game.place_of("case_2_pnl_item_5.png"), slot);
    EXPECT_FALSE(game.has_done(kCase, 27));
}

// A drag that the system cancels drops nothing, and the item goes back to its slot; a drop on nothing leaves the pen
// drive and the evidence where they fell.
TEST_F(Investigation, ACancelledDragPutsThePenDriveOrTheEvidenceBackInItsSlot) {
    constexpr Vec2 kAway{300, 400};
    const struct {
        std::vector<int> done;
        const char* icon;
    } drags[] = {{steps_up_to(34), "case_2_pnl_item_11.png"}, {steps_up_to(37), "case_2_pnl_item_14.png"}};
    for (const auto& each : drags) {
        SCOPED_TRACE(each.icon);
        start(each.done);
        game.wait(0.5);
        const Vec2 slot = game.place_of(each.icon);
        game.down(each.icon);
        game.move(kAway);
        // The icon must have left its slot first; otherwise finding it there after the cancel
        // would say nothing.
        ASSERT_EQ(game.place_of(each.icon), kAway);
        game.cancel();
        EXPECT_EQ(game.place_of(each.icon), slot);
        game.drag(each.icon, kAway);
        EXPECT_EQ(game.place_of(each.icon), kAway);
    }
}

// Each icon is picked up by its centre, close together as the slots are.
TEST_F(Investigation, EveryIconInThePanelIsPickedUpByItsCentre) {
    start(steps_up_to(37));
    game.wait(0.5);
    for (const int icon : {3, 14, 18, 13, 17, 12, 19, 15, 2, 16}) {
        const std::string picture = "case_2_pnl_item_" + std::to_string(icon) + ".png";
        SCOPED_TRACE(picture);
        const Vec2 slot = game.place_of(picture);
        // Presses the point and not the picture, so the game itself decides which icon is hit. If
        // a neighbour reached over this centre, that one would move and the check below would
        // fail.
        game.down(slot);
        game.move(Vec2{800, 300});
        EXPECT_EQ(game.place_of(picture), (Vec2{800, 300}));
        // Each icon is left at {800, 300}, away from the panel, so it does not cover the slots
        // still to be tried.
        game.up();
    }
}

// One state to return to and what must be seen in it. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct Return {
    const char* name;
    std::vector<int> done;
    const char* background;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

class Restore : public ::testing::TestWithParam<Return> {};

TEST_P(Restore, PutsBackTheEndOfEveryStepThatIsDone) {
    TestGame game;
    game.start_at("case_2_investigation", kCase, GetParam().done);
    game.wait(0.6);
    // The first sprite in the list is the room's background, so this tells which room was built.
    EXPECT_EQ(game.sprites().front().picture, GetParam().background);
    for (const char* picture : GetParam().shown) EXPECT_TRUE(game.shows(picture)) << picture;
    for (const char* picture : GetParam().hidden) EXPECT_FALSE(game.shows(picture)) << picture;
}

// Every row has pictures that must be absent as well as present, so a room that puts back too much
// fails just like one that forgets something.
INSTANTIATE_TEST_SUITE_P(Investigation, Restore,
                         ::testing::Values(Return{"InTheLounge",
                                                  steps_up_to(14),
                                                  "case_2_room-3_BG.png",
                                                  {"case_2_pic-1.png", "case_2_box_use-part.png"},
                                                  {"case_2_laptop.png", "case_2_avidance_5.png"}},
                                           Return{"WithTheBoardHalfDone",
                                                  steps_up_to(29),
                                                  "case_2_room-1.png",
                                                  {"case_2_paper-piece_BG.png", "case_2_paper-piece_3.png",
                                                   "case_2_pnl_item_8.png"},
                                                  {"case_2_pnl_item_7.png", "case_2_paper-piece_4.png"}},
                                           Return{"WithTheNoteTaken",
                                                  steps_up_to(33),
                                                  "case_2_room-1.png",
                                                  {"case_2_paper_final-piece-.png", "case_2_laptop.png"},
                                                  {"case_2_paper-piece_BG.png"}},
                                           Return{"AtTheLaptopWithThePenDriveIn",
                                                  steps_up_to(35),
                                                  "case_2_room-1.png",
                                                  {"case_2_lp_pop_bg.png", "case_2_folder.png", "case_2_pass_bg_3.png"},
                                                  {"close.png"}},
                                           Return{"WithOneIconOfTheSharedSpotMatched",
                                                  [] {
                                                      std::vector<int> done = steps_up_to(37);
                                                      // Step 43 is the match of item 12. Adding it without
                                                      // 38 to 42 gives a state reached by matching that
                                                      // icon first: the shared spot's hint stays up and
                                                      // item 16 is still to be placed.
                                                      done.push_back(43);
                                                      return done;
                                                  }(),
                                                  "case_2_room-1.png",
                                                  {"case_2_hint_img_2.png", "case_2_pnl_item_16.png"},
                                                  {"case_2_pnl_item_12.png"}}),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace quill
