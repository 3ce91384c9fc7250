#include "common/sprites.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::Not;

/// The scene in progress and every step of the story up to this one done, as after a trip to the help screen.
std::vector<int> steps_through(int last) {
    std::vector<int> steps;
    for (int step = 1; step <= last; ++step) {
        if (step != 13) steps.push_back(step);
    }
    return steps;
}

struct KeyAndLock {
    std::string_view name;
    int last_step;  ///< before the key is used
    std::string icon;
    Vec2 slot;
    Vec2 lock;
    int step;  ///< done when it turns
};

constexpr Vec2 kBesideTheLock{700, 450};

const KeyAndLock kKeys[] = {
    {"house key", 8, "case_3_pnl_item_5.png", {526, 39}, {323, 577}, 9},
    {"car key", 12 - 1, "case_3_pnl_item_6.png", {273, 44}, {220, 286}, 12},
};

TEST(Case3Drags, AKeyDroppedBesideItsLockOrWhoseTouchIsCancelledGoesBackToItsSlotAndStillWorks) {
    for (const KeyAndLock& key : kKeys) {
        SCOPED_TRACE(key.name);
        TestGame game;
        game.start_at("case_3_investigation", 3, steps_through(key.last_step));

        game.drag(key.icon, kBesideTheLock);
        EXPECT_EQ(game.place_of(key.icon), key.slot);

        game.down(key.icon);
        game.move(key.lock);
        EXPECT_EQ(game.place_of(key.icon), key.lock);
        game.cancel();
        EXPECT_EQ(game.place_of(key.icon), key.slot);
        game.tap({700, 700});  // a later touch does not find it still in hand
        EXPECT_EQ(game.place_of(key.icon), key.slot);
        EXPECT_FALSE(game.has_done(3, key.step));

        game.drag(key.icon, key.lock);
        EXPECT_TRUE(game.has_done(3, key.step));
    }
}

TEST(Case3Drags, TheCarKeyStaysInItsSlotUntilTheCarIsThere) {
    TestGame game;
    game.start_at("case_3_investigation", 3, steps_through(10));
    game.down("case_3_pnl_item_6.png");
    game.move({220, 286});
    EXPECT_EQ(game.place_of("case_3_pnl_item_6.png"), (Vec2{273, 44}));
    game.up();
    EXPECT_EQ(game.place_of("case_3_pnl_item_6.png"), (Vec2{273, 44}));
}

/// Two taps, the second before the step of the first has run.
void double_tap(TestGame& game, const std::string& picture) {
    const Vec2 at = game.locate(picture);
    game.tap(at);
    game.tap(at);
    game.wait(0.5);
}

TEST(Case3RoughPlay, ASecondTapOnTheArrowBeforeItsStepHasRunTakesThePlayerOnlyOneStep) {
    const std::tuple<int, std::string, std::string> walks[] = {
        {18, "case_3_mall-4-1.jpg", "case_3_mall-4-2.jpg"},  // into the restaurant
        {23, "case_3_mall-5-1.jpg", "case_3_mall-5-2.jpg"},  // after the murderer's phone
    };
    for (const auto& [last_step, one_step, two_steps] : walks) {
        SCOPED_TRACE(one_step);
        TestGame game;
        game.start_at("case_3_investigation", 3, steps_through(last_step));
        double_tap(game, "case_3_murder-arrow.png");
        EXPECT_EQ(game.pictures().front(), one_step);
        game.tap("case_3_murder-arrow.png");
        game.wait(0.5);
        EXPECT_EQ(game.pictures().front(), two_steps);
    }
}

TEST(Case3RoughPlay, ASecondTapOnAMapPointBeforeItsStepHasRunDoesNotRunItAgain) {
    TestGame game;
    game.start_at("case_3_investigation", 3, steps_through(10));
    game.tap("case_3_map-icon.png");
    game.wait(0.5);
    game.clear_events();
    double_tap(game, "case_3_point.png");  // the mall's; the victim's house has been seen
    EXPECT_EQ(game.pictures().front(), "case_3_mall_BG.jpg");
    game.wait(6.5);
    EXPECT_EQ(std::ranges::count(game.sounds(), "Police_Siti.mp3"), 1);
    EXPECT_EQ(game.place_of("case_3_police-car.png"), (Vec2{193, 42}));
    EXPECT_TRUE(game.takes_input());
    EXPECT_TRUE(game.shows("case_3_murder-arrow.png"));
}

// A close-up asked for just as the close button's beat ran out used to leave the scene sure that one was open.
TEST(Case3CloseUps, OneAskedForAsAnotherClosesOpensOnTheNextTap) {
    TestGame game;
    game.start_at("case_3_investigation", 3, steps_through(10));
    game.tap("case_3_map-icon.png");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("case_3_map-1.png"));

    game.tap("close.png");
    game.tap("case_3_map-icon.png");  // its mark is wiped by the close, before the map can open
    game.wait(0.5);
    EXPECT_FALSE(game.shows("case_3_map-1.png"));
    EXPECT_FALSE(game.shows("close.png"));

    game.tap("case_3_map-icon.png");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("case_3_map-1.png"));
    EXPECT_TRUE(game.shows("close.png"));
}

// The third picture of the restaurant, with the phone and the glass taken, as the help screen brings it back.
TEST(Case3Restore, AtTheTableTheArrowIsOutOfReachUntilThePhoneHasFoundTheMurderer) {
    TestGame game;
    game.start_at("case_3_investigation", 3, steps_through(21));
    ASSERT_EQ(game.pictures().front(), "case_3_mall-4-3.jpg");
    EXPECT_FALSE(game.shows("case_3_murder-arrow.png"));

    game.tap({951, 422});  // where the arrow was left
    game.wait(0.5);
    EXPECT_THAT(game.sounds(), Not(Contains("sfx_complete.mp3")));
    EXPECT_FALSE(game.shows("case_3_ipone-7.png"));
    const auto glass_on_table = [](const SpriteView& view) {
        return view.picture == "case_3_pnl_item_10.png" && view.centre.y > 84;  // above the panel
    };
    EXPECT_FALSE(std::ranges::any_of(game.sprites(), glass_on_table));

    game.tap("case_3_pnl_item_8.png");
    game.wait(0.5);
    game.tap({532, 207});
    game.tap("case_3_mobile_pop_2.png");
    game.wait(1.5);
    game.tap("case_3_murder-arrow.png");
    game.wait(0.5);
    EXPECT_EQ(game.pictures().front(), "case_3_mall-5-1.jpg");
}

long writes_of(const TestGame& game, int step) {
    return std::ranges::count(game.events("store"), numbered("store case_3[%d] 2", step));
}

struct Find {
    std::string_view name;
    int last_step;                      ///< before it can be taken
    std::vector<std::string> to_reach;  ///< the taps that bring it into view
    std::string item;
    Vec2 slot;
    int step;
};

const Find kFinds[] = {
    {"parcel", 14, {}, "case_3_parcel-parking.png", {584, 42}, 15},
    {"letter opener", 16, {}, "case_3_clue-1.png", {350, 41}, 17},
    {"phone", 19, {}, "case_3_ipone-7.png", {671, 44}, 20},
    {"table item", 19, {}, "case_3_pnl_item_10.png", {444, 38}, 21},
    {"murderer's phone", 24, {}, "case_3_murderer-mobile-p.png", {817, 41}, 25},
    {"licence", 25, {"case_3_pnl_item_9.png"}, "case_3_driving-lc-2.png", {962, 43}, 26},
};

// Input comes back as the item reaches its slot, where it stays for one more frame before it gives way to its icon.
TEST(Case3RoughPlay, AnItemIsTakenOnceThoughItIsStillOnItsSlotWhenInputComesBack) {
    for (const Find& find : kFinds) {
        SCOPED_TRACE(find.name);
        TestGame game;
        game.start_at("case_3_investigation", 3, steps_through(find.last_step));
        for (const std::string& picture : find.to_reach) {
            game.tap(picture);
            game.wait(0.5);
        }
        game.clear_events();
        game.tap(find.item);
        while (!game.takes_input()) game.step();
        ASSERT_TRUE(game.shows(find.item));
        ASSERT_EQ(game.place_of(find.item), find.slot);
        game.tap(find.slot);
        game.wait(3);

        EXPECT_EQ(writes_of(game, find.step), 1);
        EXPECT_EQ(std::ranges::count(game.events("input"), "input off"), 1);
    }
}

// In view but spent: the house key while the flower pot still stands on it, and the murderer's phone with its licence
// taken, as a save can hold it without the phone.
TEST(Case3Taps, AnItemInViewIsNotTakenBeforeItIsArmed) {
    std::vector<int> licence_but_not_phone = steps_through(24);
    licence_but_not_phone.push_back(26);
    const struct {
        std::string_view name;
        std::vector<int> steps_done;
        std::string item;
        Vec2 at;  ///< on the item, clear of anything above it
        int step;
    } spent[] = {
        {"house key", steps_through(6), "case_3_house-key.png", {245, 447}, 8},
        {"murderer's phone", licence_but_not_phone, "case_3_murderer-mobile-p.png", {934, 285}, 25},
    };
    for (const auto& [name, steps_done, item, at, step] : spent) {
        SCOPED_TRACE(name);
        TestGame game;
        game.start_at("case_3_investigation", 3, steps_done);
        const SpriteView before = *game.find(item);
        ASSERT_EQ(before.opacity, 254);
        ASSERT_TRUE(before.box.contains(at));
        game.tap(at);
        game.wait(3);
        EXPECT_FALSE(game.has_done(3, step));
        EXPECT_EQ(game.place_of(item), before.centre);
        EXPECT_THAT(game.events("input"), testing::IsEmpty());
    }
}

// Taken at the body just now, or before a trip to the help screen: a tap where the clue lay takes nothing.
TEST(Case3Taps, AClueTakenFromTheBodyIsNotTakenAgainWhereItLay) {
    const struct {
        std::string_view name;
        std::string clue;
        Vec2 at;  ///< on the clue, clear of the other two
        int step;
    } clues[] = {
        {"car key", "case_3_key-near_body.png", {440, 136}, 2},
        {"card", "case_3_credit-card-p.png", {500, 200}, 3},
        {"knife", "case_3_knife-1.png", {487, 240}, 4},
    };
    for (const bool before_the_trip : {false, true}) {
        for (const auto& [name, clue, at, step] : clues) {
            SCOPED_TRACE(std::string(name) + (before_the_trip ? ", before the trip" : ", just now"));
            TestGame game;
            game.start_at("case_3_investigation", 3, before_the_trip ? std::vector{step} : std::vector<int>{});
            if (!before_the_trip) {
                for (const auto& other : clues) {
                    ASSERT_EQ(game.find(other.clue)->box.contains(at), other.clue == clue) << other.clue;
                }
                game.tap(at);
                game.wait(3);
                ASSERT_EQ(writes_of(game, step), 1);
                game.clear_events();
            }
            ASSERT_FALSE(game.shows(clue));
            game.tap(at);
            game.wait(3);

            EXPECT_EQ(writes_of(game, step), 0);
            EXPECT_THAT(game.events("input"), testing::IsEmpty());
        }
    }
}

// Closed as soon as the letter opener has been used, by its close button or by the arrow that grows in, the parcel's
// close-up leaves nothing of the cut to come over the place. The parcel is open all the same.
TEST(Case3CloseUps, TheParcelClosedWhileItIsBeingCutOpenShowsNothingOfTheCutLater) {
    for (const std::string way_out : {"close.png", "case_3_murder-arrow.png"}) {
        SCOPED_TRACE(way_out);
        TestGame game;
        game.start_at("case_3_investigation", 3, steps_through(17));
        game.tap("case_3_pnl_item_2.png");
        game.wait(0.5);
        game.tap("case_3_pnl_item_7.png");
        game.wait(0.1);
        game.tap(way_out);
        game.wait(0.2);
        EXPECT_FALSE(game.shows("case_3_opner-1.png")) << "the letter opener, still cutting";
        game.wait(1.5);
        for (const char* picture : {"case_3_parcel_pop_4.png", "case_3_opner-1.png", "case_3_opner-2.png"}) {
            EXPECT_FALSE(game.shows(picture)) << picture;
        }
        EXPECT_TRUE(game.has_done(3, 18));

        if (way_out != "close.png") continue;  // the arrow moves on, and puts the parcel away
        game.tap("case_3_pnl_item_2.png");
        game.wait(0.5);
        EXPECT_TRUE(game.shows("case_3_parcel_pop_4.png"));
        EXPECT_FALSE(game.shows("case_3_parcel_pop_3.png"));
    }
}

// The mall has no step of its own, but every later one says that it was reached.
TEST(Case3Restore, BackWithTheLicenceTakenButNotReadTheMapNoLongerLeadsToTheMall) {
    TestGame game;
    game.start_at("case_3_investigation", 3, steps_through(26));
    game.tap("case_3_pnl_item_1.png");
    game.wait(0.5);
    game.tap("close.png");
    game.wait(1.5);
    game.tap("case_3_map-icon.png");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("case_3_map-location-1.png"));  // the mall's
    game.clear_events();

    game.tap({430, 390});  // its point
    game.wait(7);
    EXPECT_THAT(game.sounds(), Not(Contains("Police_Siti.mp3")));
    EXPECT_EQ(game.pictures().front(), "case_3_mall-5-4.jpg");
    EXPECT_TRUE(game.shows("case_3_pnl.png"));
    EXPECT_FALSE(game.shows("case_3_police-car.png"));
}

}  // namespace
}  // namespace quill
