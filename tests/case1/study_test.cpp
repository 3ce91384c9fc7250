#include "common/sprites.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kStudy = "case_1_investigation";
constexpr Vec2 kCloseUpsClose{825, 611};
constexpr Vec2 kCodeBox{510, 407};
constexpr Vec2 kWheels[] = {{518, 479}, {553, 477}, {587, 475}};
constexpr Vec2 kMapPlaces[] = {{307, 444}, {443, 416}, {374, 293}, {686, 440}, {654, 319}};

std::vector<int> steps_up_to(int last) {
    std::vector<int> steps;
    for (int step = 1; step <= last; ++step) steps.push_back(step);
    return steps;
}

/// The study as the return from the help screen builds it. Its restore pass closes every close-up on the next frame.
void start_study(TestGame& game, const std::vector<int>& steps_done = {}) {
    game.start_at(kStudy, 1, steps_done);
    game.wait(0.1);
}

void open(TestGame& game, const Place& thing) {
    game.tap(thing);
    game.wait(0.6);
}

/// Taps a wheel until it has shown this digit, counting from the digit it shows.
void turn_to(TestGame& game, Vec2 wheel, int digit, int taps_so_far = 0) {
    for (int tap = taps_so_far; tap <= digit; ++tap) game.tap(wheel);
}

/// From a study whose message has been read: sweeps the dustbin and takes the map.
void take_map(TestGame& game) {
    open(game, "case_1_dustbin.png");
    for (int piece = 1; piece <= 9; ++piece) game.tap(numbered("case_1_dust_item_%d.png", piece));
    game.tap("case_1_dustbin_map.png");
}

TEST(Study, AnItemIsTakenOnceThoughItsHiddenPictureLiesOnItsIcon) {
    struct Case {
        const char* item;
        Place room_object;
        Place in_close_up;
        Vec2 lands_at;
    };
    const Case cases[] = {
        {"phone", "case_1_hidde_mobile.png", "case_1_hidde_mobile_2.png", {48, 47}},
        {"cigarette", "case_1_cigarate.png", "case_1_cigarate_in_popup.png", {106, 52}},
        {"diary", "case_1_book.png", "case_1_book_popup.png", {333, 53}},
        {"small locker", "case_1_loker.png", "case_1_loker_popup.png", {389, 54}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.item);
        TestGame game;
        start_study(game);
        open(game, item.room_object);
        game.tap(item.in_close_up);
        game.wait(3.1);  // the close-up is still open, and the item lies hidden where it landed
        game.clear_events();
        game.tap(item.lands_at);
        game.wait(0.1);
        EXPECT_THAT(game.sounds(), Not(Contains("Homepage_ui_movein.mp3")));
        EXPECT_THAT(game.events("store"), IsEmpty());
        EXPECT_TRUE(game.takes_input());
    }
}

TEST(Study, TheSmallLockerOpensOnTheDigitsItsWheelsShow) {
    TestGame game;
    start_study(game, steps_up_to(4));
    open(game, "main-pnl_4.png");
    const Vec2 first = kWheels[0];
    const auto shows_on_first = [&](std::string_view digit) {
        return std::ranges::any_of(game.sprites(), [&](const SpriteView& view) {
            return view.picture == digit && std::abs(view.centre.x - first.x) < 1;
        });
    };
    game.tap(first);
    EXPECT_TRUE(shows_on_first("0.png")) << "the first tap shows the digit the wheel started on";
    game.tap(first);
    EXPECT_TRUE(shows_on_first("1.png"));

    turn_to(game, first, 7, 2);
    turn_to(game, kWheels[1], 3);
    turn_to(game, kWheels[2], 7);
    EXPECT_FALSE(game.shows("case_1_key.png")) << "7 3 7";

    game.clear_events();
    game.tap(kWheels[2]);
    EXPECT_TRUE(game.shows("case_1_key.png"));
    EXPECT_FALSE(game.shows("case_1_loker_anim_2.png"));
    EXPECT_THAT(game.events("store"), IsEmpty()) << "an open lock is not kept";

    game.tap("case_1_key.png");
    game.wait(3.6);
    EXPECT_TRUE(game.has_done(1, 6));
    EXPECT_EQ(game.place_of("main-pnl_2.png"), Vec2(256, 47));
    EXPECT_FALSE(game.shows("main-pnl_4.png"));
}

TEST(Study, AWrongOrStrangeCodeOnlyEmptiesTheBox) {
    // The box takes four characters, so the long ones are cut to a wrong four.
    const std::string_view wrong_codes[] = {"1234",        "", "41", "41 52", "9999999999", "\uff14\uff11\uff15\uff12",
                                            "é漢字🙂"};
    for (const std::string_view code : wrong_codes) {
        SCOPED_TRACE(code);
        TestGame game;
        start_study(game, steps_up_to(8));
        open(game, "main-pnl_6.png");
        game.tap(kCodeBox);
        game.type(code);
        game.clear_events();
        game.enter();
        game.wait(1.1);
        EXPECT_THAT(game.events(), IsEmpty());
        EXPECT_TRUE(game.shows("case_1_locked_img_1.png"));

        // Had the wrong code stayed, the box would have no room for the right one.
        game.tap(kCodeBox);
        game.type("4152");
        game.enter();
        game.wait(1.1);
        EXPECT_TRUE(game.has_done(1, 9));
        EXPECT_TRUE(game.shows("case_1_mobile_message.png"));
    }
}

TEST(Study, AMissedOrCancelledDragPutsTheKeyOrTheCardBack) {
    struct Case {
        const char* item;
        int steps_done;
        Place opens;
        std::string icon;
        Vec2 slot;
        Vec2 target;
        int step_on_contact;
    };
    const Case cases[] = {
        {"key", 6, "case_1_wallate_loker.png", "main-pnl_2.png", {256, 47}, {557, 367}, 11},
        {"card", 7, "main-pnl_3.png", "main-pnl_7.png", {514, 49}, {573, 398}, 8},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.item);
        TestGame game;
        std::vector<int> steps = steps_up_to(item.steps_done);
        if (item.steps_done == 6) steps.erase(std::ranges::find(steps, 5));  // the wallet is still in the safe
        start_study(game, steps);
        open(game, item.opens);

        game.drag(item.icon, Vec2{200, 600});
        EXPECT_EQ(game.place_of(item.icon), item.slot) << "missed";
        game.down(item.icon);
        game.move(Vec2{300, 640});
        game.cancel();
        EXPECT_EQ(game.place_of(item.icon), item.slot) << "cancelled";
        game.tap(Vec2{700, 650});  // a touch after the cancel does not carry it off
        EXPECT_EQ(game.place_of(item.icon), item.slot);

        game.drag(item.icon, item.target);
        EXPECT_TRUE(game.has_done(1, item.step_on_contact));
        EXPECT_FALSE(game.shows(item.icon));
    }
}

TEST(Study, TheKeyTurnsOnceHoweverLongItIsHeldInTheKeyhole) {
    TestGame game;
    start_study(game, {1, 2, 3, 4, 6});
    open(game, "case_1_wallate_loker.png");
    game.clear_events();
    game.down("main-pnl_2.png");
    for (const float x : {557.0f, 560.0f, 555.0f, 557.0f}) game.move(Vec2{x, 367});
    game.up();
    EXPECT_EQ(std::ranges::count(game.sounds(), "key_lock.mp3"), 1);
    game.wait(1.3);
    game.tap("case_1_wallet.png");
    game.wait(3.1);
    EXPECT_TRUE(game.has_done(1, 5));
}

TEST(Study, AMapPieceDroppedAmissOrCancelledStaysInThePanel) {
    TestGame game;
    start_study(game, steps_up_to(10));
    take_map(game);
    game.wait(3.1);
    game.tap(kCloseUpsClose);
    game.wait(0.2);

    game.drag("main-pnl_25.png", kMapPlaces[3]);  // the place of another piece
    EXPECT_TRUE(game.shows("main-pnl_25.png"));
    EXPECT_FALSE(game.shows("case_1_map_pices_1.png"));
    game.down("main-pnl_25.png");
    game.move(kMapPlaces[0]);
    game.cancel();
    EXPECT_TRUE(game.shows("main-pnl_25.png"));
    EXPECT_FALSE(game.shows("case_1_map_pices_1.png"));

    game.drag("main-pnl_25.png", kMapPlaces[0]);
    EXPECT_FALSE(game.shows("main-pnl_25.png"));
    EXPECT_EQ(game.place_of("case_1_map_pices_1.png"), kMapPlaces[0]);
}

// An unfinished sweep starts over when the dustbin opens again. The dustbin lies beside its open close-up, and a tap
// on it there opens nothing: the rubbish left stays as it was.
TEST(Study, TheSweepStartsOverWhenTheDustbinOpensAgainAndNotAtATapBesideIt) {
    const auto sweep = [](TestGame& game, int first, int last) {
        for (int piece = first; piece <= last; ++piece) game.tap(numbered("case_1_dust_item_%d.png", piece));
    };
    TestGame game;
    start_study(game, steps_up_to(10));
    open(game, "case_1_dustbin.png");
    sweep(game, 1, 4);
    game.tap(kCloseUpsClose);
    game.wait(0.2);
    open(game, "case_1_dustbin.png");
    for (int piece = 1; piece <= 9; ++piece) EXPECT_TRUE(game.shows(numbered("case_1_dust_item_%d.png", piece)));

    sweep(game, 1, 4);
    open(game, "case_1_dustbin.png");
    sweep(game, 5, 9);
    game.tap("case_1_dustbin_map.png");
    game.wait(3.1);
    EXPECT_TRUE(game.shows("main-pnl_25.png"));
}

// In view but spent: each waits until the story offers it.
TEST(Study, AThingInViewDoesNothingBeforeItIsArmed) {
    std::vector<int> message_read_not_cigarette = steps_up_to(10);
    std::erase(message_read_not_cigarette, 4);
    const struct {
        std::string_view name;
        std::vector<int> steps_done;
        std::optional<Place> first_open;
        Place tapped;
    } spent[] = {
        {"the dustbin, at the start", {}, {}, "case_1_dustbin.png"},
        {"the dustbin, with the cigarette taken", {4}, {}, "case_1_dustbin.png"},
        {"the dustbin, with the message read", message_read_not_cigarette, {}, "case_1_dustbin.png"},
        {"the wallet, before the key has turned", {}, "case_1_wallate_loker.png", "case_1_wallet.png"},
        {"the phone's icon, before the code is found", {1}, {}, "main-pnl_6.png"},
    };
    for (const auto& [name, steps_done, first_open, tapped] : spent) {
        SCOPED_TRACE(name);
        TestGame game;
        start_study(game, steps_done);
        if (first_open) open(game, *first_open);
        const std::vector<std::string> before = game.pictures();
        game.clear_events();
        game.tap(tapped);
        game.wait(3);
        EXPECT_THAT(game.events(), IsEmpty());
        EXPECT_EQ(game.pictures(), before);
    }
}

TEST(Study, TheMapPiecesComeEvenIfTheDustbinIsTappedJustAfterTheMapIsTaken) {
    TestGame game;
    start_study(game, steps_up_to(10));
    take_map(game);
    game.wait(1);
    game.tap("case_1_dustbin.png");
    game.wait(2.5);
    for (int icon = 25; icon <= 29; ++icon) EXPECT_TRUE(game.shows(numbered("main-pnl_%d.png", icon))) << icon;

    game.tap(kCloseUpsClose);
    game.wait(0.2);
    game.clear_events();
    for (int piece = 0; piece < 5; ++piece) game.drag(numbered("main-pnl_%d.png", 25 + piece), kMapPlaces[piece]);
    EXPECT_EQ(game.scene(), "case_1");
    EXPECT_THAT(game.sounds(), Contains("touch-on-hair-layer.mp3"));
}

TEST(Study, ComingBackPutsBackWhatHasAFlag) {
    struct Case {
        std::vector<int> steps;
        std::vector<std::string> panel;
        std::vector<std::string> in_the_room;
    };
    const std::vector<std::string> kRoom = {"case_1_hidde_mobile.png", "case_1_cigarate.png", "case_1_book.png",
                                            "case_1_loker.png"};
    const Case cases[] = {
        {{}, {}, kRoom},
        {{3}, {"main-pnl_4.png"}, {"case_1_hidde_mobile.png", "case_1_cigarate.png", "case_1_book.png"}},
        // The key was turned, which is not kept: it is back in the panel.
        {{1, 2, 3, 4, 6, 11}, {"main-pnl_13.png", "main-pnl_2.png", "main-pnl_3.png", "main-pnl_6.png"}, {}},
        {{1, 2, 3, 4, 6, 5, 7}, {"main-pnl_13.png", "main-pnl_3.png", "main-pnl_6.png", "main-pnl_7.png"}, {}},
        {steps_up_to(9), {"main-pnl_13.png", "main-pnl_6.png"}, {}},
    };
    for (const Case& progress : cases) {
        SCOPED_TRACE(testing::PrintToString(progress.steps));
        TestGame game;
        start_study(game, progress.steps);
        game.wait(0.1);
        std::vector<std::string> panel = progress.panel;
        panel.emplace_back("case_1_panal.png");
        std::ranges::sort(panel);
        EXPECT_EQ(panel_of(game.sprites()), panel);
        for (const std::string& thing : kRoom) {
            EXPECT_EQ(game.shows(thing), std::ranges::count(progress.in_the_room, thing) == 1) << thing;
        }
    }
}

TEST(Study, TheMessageIsReadOrNotAsItWasLeft) {
    for (const bool read : {false, true}) {
        TestGame game;
        start_study(game, read ? steps_up_to(10) : steps_up_to(9));
        open(game, "main-pnl_6.png");
        EXPECT_EQ(game.shows("case_1_mobile_message.png"), !read);
        EXPECT_EQ(game.shows("case_1_read_mobile_msg.png"), read);
        if (read) {
            EXPECT_EQ(game.place_of("case_1_read_mobile_msg.png"), Vec2(510, 446));
        }
        EXPECT_FALSE(game.shows("case_1_locked_img_1.png"));
        EXPECT_EQ(game.find("case_1_dustbin.png")->opacity, read ? 255 : 254);
    }
}

// The safe on the wall lies under the item details. A tap that falls on it there marks it, and the next room object
// to be tapped, the dustbin, would open the safe's close-up in place of its own. So what is to be tapped in the
// wallet and on the phone is drawn clear of the safe: the safe looks the same with it as without it.
TEST(Study, WhatIsTappedInTheWalletOrOnThePhoneIsDrawnClearOfTheSafe) {
    struct Case {
        const char* detail;
        std::vector<int> steps_done;
        Place icon;
        Place tapped;
        double then;
    };
    const Case cases[] = {
        {"the card, taken", {1, 2, 3, 4, 6, 5}, "main-pnl_1.png", "case_1_wallate_code.png", 3.1},
        {"the message, read", steps_up_to(9), "main-pnl_6.png", "case_1_mobile_message.png", 0.2},
    };
    for (const Case& detail : cases) {
        SCOPED_TRACE(detail.detail);
        TestGame game;
        start_study(game, detail.steps_done);
        const Rect safe = game.find("case_1_wallate_loker.png")->box;
        open(game, detail.icon);
        const std::vector<std::uint32_t> with = pixels_in(game, safe);
        game.tap(detail.tapped);
        game.wait(detail.then);
        EXPECT_EQ(pixels_changed(with, pixels_in(game, safe)), 0U) << "of " << with.size() << " pixels over the safe";
    }
}

}  // namespace
}  // namespace quill
