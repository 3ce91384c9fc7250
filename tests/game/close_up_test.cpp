#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/text.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::IsEmpty;

/// The frames of the close-ups and popups, case by case: the picture that bounds each, and that hides the room.
const std::set<std::string, std::less<>> kFrames[] = {
    {
        // The study
        "case_1_mobile_popup.png",
        "case_1_dustbin_popup.png",
        "case_1_cigarate_popup.png",
        "case_1_book&loker_popup.png",
        "case_1_main_loker_popup.png",
        "case_1_code_popup.png",
        "case_1_panel_popup.png",
        // Torvane's house
        "case_1_3_popop.png",
        "case_1_img_puzzle_popup.png",
        "case_1_t-shirt_popup.png",
        "case_1_window_img_pop.png",
        "case_1_key_pop.png",
        "case_1_cutter_popup.png",
        "case_1_computer_pop.png",
        "case_1_last_bag_frame.png",
    },
    {
        "case_2_belt-BG.png",      "case_2_hukka-BG.png",    "case_2_watch-BG.png",       "case_2_maflar-BG.png",
        "case_2_breslate_pop.png", "case_2_gogals-BG.png",   "case_2_paper-piece_BG.png", "case_2_part-1-BG.png",
        "case_2_lp_pop_bg.png",    "case_2_drowar-BG-1.png", "case_2_drowar-BG_2.png",    "case_2_box_popup-4.png",
        "case_2_drower-bg_4.png",  "case_2_locker(2).png",   "case_2_dustbin_bg.png",     "case_2__drs-popup.png",
        "case_2_mobile-popup.png", "case_2_hat-popup.png",   "case_2_dress_part_pop.png",
    },
    {
        "case_3_popup-1.png",
        "case_3_map-1.png",
        "case_3_comp_msg.png",
    },
};

/// The unseen zones that belong to a close-up: the lounge drawer's front, which opens its inside, and the padlock of
/// Victor's phone. A tap there is the close-up's own.
const std::multimap<std::string, Vec2, std::less<>> kOwnZones = {
    {"case_2_drower-bg_4.png", {545, 452}},
    {"case_3_popup-1.png", {532, 207}},
};

constexpr float kGrid = 24;

/// The topmost frame in view, and what is drawn over it.
struct OpenCloseUp {
    SpriteView frame;
    std::vector<SpriteView> over;
};

std::optional<OpenCloseUp> open_close_up(const std::vector<SpriteView>& sprites, int case_number) {
    const auto& frames = kFrames[case_number - 1];
    const auto frame = std::ranges::find_if(sprites.rbegin(), sprites.rend(),
                                            [&](const SpriteView& view) { return frames.contains(view.picture); });
    if (frame == sprites.rend()) return std::nullopt;
    return OpenCloseUp{*frame, {frame.base(), sprites.end()}};
}

/// The points of the grid inside the frame that show nothing but the frame: nothing seen is drawn over them there.
std::vector<Vec2> blank_points(const OpenCloseUp& close_up) {
    std::vector<Vec2> points;
    const Rect& box = close_up.frame.box;
    for (float x = std::ceil(box.left / kGrid) * kGrid; x < box.right; x += kGrid) {
        for (float y = std::ceil(box.bottom / kGrid) * kGrid; y < box.top; y += kGrid) {
            const Vec2 point{x, y};
            if (x <= 0 || y <= 0 || x >= 1024 || y >= 768) continue;
            const auto [own_first, own_last] = kOwnZones.equal_range(close_up.frame.picture);
            const bool shows_more = std::ranges::any_of(close_up.over, [&](const SpriteView& view) {
                const bool own = std::any_of(own_first, own_last, [&](const auto& zone) {
                    return std::abs(zone.second.x - view.centre.x) < 1 && std::abs(zone.second.y - view.centre.y) < 1;
                });
                return (view.opacity > 0 || own) && view.box.contains(point);
            });
            if (!shows_more) points.push_back(point);
        }
    }
    return points;
}

/// The player's next move after the line, if it is one: a page of the book or a comment is none.
bool a_move_follows(const std::vector<std::string>& script, std::size_t line) {
    for (std::size_t i = line + 1; i < script.size(); ++i) {
        const std::string& next = script[i];
        if (next.empty() || next.starts_with("#") || next.starts_with("page")) continue;
        return next.starts_with("tap") || next.starts_with("drag") || next.starts_with("down");
    }
    return false;
}

/// What closing the close-up does, and what is in view a moment later.
std::vector<std::string> close_and_look(TestGame& game) {
    if (!game.shows("close.png")) return {};
    game.clear_events();
    game.tap("close.png");
    game.wait(1);
    std::vector<std::string> seen = game.events();
    for (const SpriteView& view : game.sprites()) seen.push_back("in view: " + view.picture);
    return seen;
}

class CloseUpFrames : public testing::TestWithParam<int> {};

/// At each moment of the walkthrough at which a close-up stands open and the next move is the player's, a tap on any
/// blank point of its frame is heard by nothing under it: no take, sound, step, input switch or other close-up, then
/// or once the close-up is closed.
TEST_P(CloseUpFrames, ATapOnABlankPartOfAnOpenCloseUpReachesNothingUnderIt) {
    const int case_number = GetParam();
    const std::vector<std::string> script = read_script(walkthrough(case_number));

    std::vector<std::size_t> moments;  // the number of lines played
    {
        Replay game;
        for (std::size_t i = 0; i < script.size(); ++i) {
            game.run(script[i]);
            if (!script[i].starts_with("wait") || !a_move_follows(script, i)) continue;
            if (game.takes_input() && open_close_up(game.sprites(), case_number)) moments.push_back(i + 1);
        }
    }
    EXPECT_GE(moments.size(), 10U);

    for (const std::size_t moment : moments) {
        const auto play_to_moment = [&](TestGame& game) {
            for (std::size_t i = 0; i < moment; ++i) game.run(script[i]);
        };
        // A touch that ends does something of its own in some rooms (an arrow comes): the control makes one too.
        std::vector<std::string> expected;
        {
            TestGame control;
            play_to_moment(control);
            const std::vector<Vec2> points = blank_points(*open_close_up(control.sprites(), case_number));
            if (!points.empty()) control.tap(points.front());
            control.wait(1);
            expected = close_and_look(control);
        }

        TestGame game;
        play_to_moment(game);
        const OpenCloseUp close_up = *open_close_up(game.sprites(), case_number);
        SCOPED_TRACE(formatted("line %zu of the walkthrough, %s open", moment, close_up.frame.picture.c_str()));

        std::vector<std::string> heard;
        for (const Vec2 point : blank_points(close_up)) {
            game.clear_events();
            game.tap(point);
            for (const std::string& event : game.events()) {
                heard.push_back(formatted("(%.0f, %.0f): ", point.x, point.y) + event);
            }
            if (heard.size() > 8) break;
        }
        game.clear_events();
        game.wait(1);
        for (const std::string& event : game.events()) heard.push_back("a moment later: " + event);
        EXPECT_THAT(heard, IsEmpty());
        if (!heard.empty()) continue;
        const std::vector<std::string> actual = close_and_look(game);
        const auto [at_expected, at_actual] = std::ranges::mismatch(expected, actual);
        EXPECT_TRUE(at_expected == expected.end() && at_actual == actual.end())
            << "once it is closed, the game gives " << (at_actual == actual.end() ? "(no more)" : *at_actual)
            << " in place of " << (at_expected == expected.end() ? "(no more)" : *at_expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseUpFrames, testing::Values(1, 2, 3),
                         [](const auto& test) { return formatted("Case%d", test.param); });

/// A script that builds a room of case 1 with these steps done, and plays on.
std::vector<std::string> in_room(std::string_view scene, const std::vector<int>& steps_done,
                                 const std::vector<std::string>& then) {
    std::vector<std::string> script = {"set temp 1"};
    for (const int step : steps_done) script.push_back(formatted("set case_1[%d] 2", step));
    script.push_back(formatted("open %.*s", static_cast<int>(scene.size()), scene.data()));
    script.emplace_back("wait 0.1");
    script.insert(script.end(), then.begin(), then.end());
    return script;
}

/// Case 1's walkthrough up to the first line that reads so, and then these.
std::vector<std::string> walkthrough_through(std::string_view last, const std::vector<std::string>& then = {}) {
    std::vector<std::string> script = read_script(walkthrough(1));
    const auto line = std::ranges::find(script, last);
    if (line == script.end()) throw std::invalid_argument("case 1's walkthrough has no line " + std::string(last));
    script.erase(line + 1, script.end());
    script.insert(script.end(), then.begin(), then.end());
    return script;
}

/// Where something is up over part of a room of case 1, a point at which it hides something that a tap would reach
/// through it.
struct Covered {
    std::string_view what;
    std::vector<std::string> script;  ///< to the moment
    std::string up;                   ///< the picture of what is up then
    Vec2 tap;
    /// A thing of the room that lies beside a close-up still answers with its sound, but opens nothing.
    std::vector<std::string> sounds = {};
    /// Where the tap lands on what is drawn over the point: it must do what a tap there does.
    std::optional<Vec2> does_as = {};
};

TEST(CloseUpFramesInCase1, WhatIsUpOverTheRoomKeepsItsTapsFromWhatItCovers) {
    const Vec2 locker_beside_the_frame{850, 339};
    const std::vector<std::string> study_with_board = walkthrough_through("drag \"main-pnl_25.png\" 307 444");
    const std::vector<std::string> hatch_with_canvas = walkthrough_through("tap 551 426", {"wait 1.2"});
    const std::vector<std::string> hatch_with_plate =
        walkthrough_through("drag \"case_1_3_bag_anim_2.png\" \"case_1_last_bag_bg.png\"", {"wait 5.1"});
    const Covered rows[] = {
        {"the study's safe open, the small locker beside it",
         in_room("case_1_investigation", {}, {"tap \"case_1_wallate_loker.png\"", "wait 0.6"}),
         "case_1_main_loker_popup.png",
         locker_beside_the_frame,
         {"select.mp3"}},
        {"the study's note open, the small locker beside it",
         in_room("case_1_investigation", {}, {"tap 688 468", "wait 0.6"}),
         "case_1_code_popup.png",
         locker_beside_the_frame,
         {"select.mp3"}},
        {"the study's dustbin open, the small locker beside it",
         in_room("case_1_investigation", {4, 10}, {"tap \"case_1_dustbin.png\"", "wait 0.6"}),
         "case_1_dustbin_popup.png",
         locker_beside_the_frame,
         {"select.mp3"}},
        {"the torn map's board over the diary", study_with_board, "case_1_blank_map.png", {695, 360}},
        {"the torn map's board over the safe", study_with_board, "case_1_blank_map.png", {446, 460}},
        {"the torn map's board over the phone's spot", study_with_board, "case_1_blank_map.png", {314, 230}},
        {"the torn map's board over the ashtray", study_with_board, "case_1_blank_map.png", {479, 289}},
        {"the torn map's board over the note", study_with_board, "case_1_blank_map.png", {688, 468}},
        {"the torn map's board, the dustbin beside it",
         study_with_board,
         "case_1_blank_map.png",
         {119, 270},
         {"select.mp3"}},
        {"the torn map's board, the phone's icon below it",
         study_with_board,
         "case_1_blank_map.png",
         {48, 47},
         {"select.mp3"}},
        {"the killer's letter over the edge of its envelope",
         walkthrough_through("tap \"case_1_killer_addres.png\"", {"wait 2.1"}),
         "case_1_killer_addres_popup.png",
         {313, 420},
         {},
         Vec2{512, 384}},
        {"the canvas and the plate over the steel case's wheels",
         hatch_with_canvas,
         "case_1_last_bag_bg.png",
         {497, 421}},
        {"the plate over the steel case's wheels", hatch_with_plate, "case_1_last_bag_partion_1.png", {497, 421}},
    };
    for (const Covered& row : rows) {
        SCOPED_TRACE(row.what);
        const auto reach = [&](TestGame& game) {
            for (const std::string& line : row.script) game.run(line);
        };
        // What a tap on what lies over the point does; or, with no tap, what closing the close-up does.
        std::vector<std::string> expected;
        std::vector<std::string> expected_pictures;
        {
            TestGame control;
            reach(control);
            if (row.does_as) {
                control.clear_events();
                control.tap(*row.does_as);
                control.wait(3);
                expected = control.events();
                expected_pictures = control.pictures();
            } else {
                expected = close_and_look(control);
            }
        }

        TestGame game;
        reach(game);
        ASSERT_TRUE(game.takes_input());
        ASSERT_TRUE(game.shows(row.up));
        const std::vector<std::string> before = game.pictures();
        game.clear_events();
        game.tap(row.tap);
        if (row.does_as) {
            game.wait(3);
            EXPECT_EQ(game.events(), expected);
            EXPECT_EQ(game.pictures(), expected_pictures);
            continue;
        }
        game.wait(1);
        EXPECT_EQ(game.sounds(), row.sounds);
        EXPECT_THAT(game.events("store"), IsEmpty());
        EXPECT_THAT(game.events("input"), IsEmpty());
        EXPECT_EQ(game.pictures(), before);
        EXPECT_EQ(close_and_look(game), expected) << "once it is closed, the room is as it would be without the tap";
    }
}

}  // namespace
}  // namespace quill
