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

}  // namespace
}  // namespace quill
