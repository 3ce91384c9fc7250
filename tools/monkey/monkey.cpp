/*
 * Drives a player through a case by mixing the moves of its guide with random ones, until a goal
 * is reached or too many moves have gone by. start_case() gets from the launch into the case, then
 * finish_case() loops over make_a_move(), which picks between a help trip, a wild move and the
 * guide. All chance comes from the player's own dice, so the order of the draws is part of what a
 * seed stands for. Progress is read from the step flags in the store, and the player's notes serve
 * as the clock for it.
 */
#include "monkey/monkey.h"

#include "common/investigation/help_button.h"
#include "common/progress.h"
#include "engine/text.h"
#include "monkey/guides.h"

namespace quill {
namespace {

/// Many times what the unluckiest player needs for a case.
constexpr int kMostMoves = 20000;
/// Of each case in the store.
constexpr int kFlags = 60;
// Indexed by case number less one, so a case number must be from 1 to 3 here.
constexpr void (*kGuides[])(Player&) = {guide_case_1, guide_case_2, guide_case_3};
constexpr double kPauses[] = {0, 0, 0.05, 0.1, 0.2, 0.4, 0.6, 1, 2.45, 3};
constexpr std::string_view kWrongCodes[] = {"", "0000", "12", " ", "é漢字🙂", "0123456789abcdefghij", "%s%n"};

// With an overshoot of 300, a length of 1000 draws from 1600 values and gives -300 to 1299.
// Without one, the point stays on the screen.
Vec2 anywhere(Player& player, int overshoot = 0) {
    const auto along = [&](float length) {
        return static_cast<float>(player.dice().below(static_cast<int>(length) + 2 * overshoot) - overshoot);
    };
    const float x = along(kDesignSize.width);
    return {x, along(kDesignSize.height)};
}

/// Mostly on or near a sprite, where a touch has something to do. Never the help button: trips there are planned.
Vec2 somewhere(Player& player) {
    constexpr float kHelpButtonReach = 45;
    constexpr float kAim = 24;
    // Draws afresh until the point is clear of the help button. The nudge comes before the test,
    // as it could push a good point onto the button.
    while (true) {
        Vec2 point = anywhere(player);
        // Three times in four a sprite's centre replaces the random point. The list of sprites is
        // a temporary, so the centre is copied out within this statement.
        if (!player.one_in(4)) point = player.any_of(player.sprites()).centre;
        if (player.one_in(3))
            point = point + Vec2{player.dice().between(-kAim, kAim), player.dice().between(-kAim, kAim)};
        const Vec2 off = point - kHelpButtonPlace;
        // The zone kept clear is a square: a point 40 across and 46 down from the button is
        // accepted.
        if (std::abs(off.x) > kHelpButtonReach || std::abs(off.y) > kHelpButtonReach) return point;
    }
}

Vec2 any_destination(Player& player) {
    return player.one_in(2) ? somewhere(player) : anywhere(player, /*overshoot=*/300);
}

// Leaves the finger down, so the caller has to end with "up" or "cancel". The destination is
// chosen after the press, from the sprites as they are by then.
void start_drag(Player& player) {
    player.act("down " + Place(somewhere(player)).text());
    player.act("move " + Place(any_destination(player)).text());
}

// Each entry is equally likely. They run whether or not input is on, which is how they reach
// moments that a guide never touches.
constexpr void (*kWildMoves[])(Player&) = {
    [](Player& player) { player.tap(somewhere(player)); },
    [](Player& player) {
        player.tap(somewhere(player));
        player.tap(somewhere(player));
    },
    [](Player& player) {
        // The point is kept for both taps, so the second may hit whatever has taken the first
        // one's place during the pause.
        const Vec2 point = somewhere(player);
        player.tap(point);
        player.wait(player.any_of(kPauses));
        player.tap(point);
    },
    [](Player& player) {
        const Vec2 from = somewhere(player);
        player.drag(from, any_destination(player));
    },
    [](Player& player) {
        start_drag(player);
        player.wait(player.any_of(kPauses));
        player.act(player.one_in(2) ? "cancel" : "up");
    },
    [](Player& player) {
        player.tap(somewhere(player));
        player.act("type \"" + std::string(player.any_of(kWrongCodes)) + '"');
        if (player.one_in(2)) player.act("enter");
    },
    [](Player& player) {
        // Half the time the app goes to the background in the middle of a drag. The "up" is sent
        // either way.
        if (player.one_in(2)) start_drag(player);
        for (const char* line : {"background", "wait 0.1", "foreground", "up"}) player.act(line);
    },
};

// The match is case-sensitive, so "LevelScreen", the case map, is not taken for one of the books.
bool is_help(std::string_view scene) {
    return scene == "LevelScreen_Help" || scene.starts_with("level_");
}

/// Looks about the help screen or one of its books for a while, and now and then leaves for the scene before.
void take_help(Player& player) {
    const std::string scene = player.scene();
    player.wait(1);
    // The scene may have changed during the wait, and the buttons below are chosen for the old
    // one.
    if (player.scene() != scene) return;
    if (scene == "LevelScreen_Help") {
        if (player.one_in(3)) {
            // The dice give 0, 1 or 2, which makes button_2, button_4 or button_6.
            player.tap(numbered("button_%d.png", 2 * (1 + player.dice().below(3))));
        } else {
            player.act(player.one_in(2) ? "back" : "tap \"Setting_Home.png\"");
        }
    } else if (player.one_in(2)) {
        player.tap(player.one_in(3) ? "Setting_Previous.png" : "Next-Button.png");
    } else {
        player.act(player.one_in(2) ? "back" : "tap \"Setting_Menu.png\"");
    }
}

// Help comes first, since the guides are for the case alone. For a Restless player with input on,
// the odds are 1 in 25 for a help trip, then a third of the rest (32%) for a wild move, and 64%
// for the guide.
void make_a_move(Player& player, int case_number, Temper temper) {
    if (is_help(player.scene())) {
        take_help(player);
    } else if (temper == Temper::Restless && player.can_act() && player.one_in(25)) {
        // Only while input is on, so that no restless player misses every trip by bad timing.
        player.tap("Description.png");
    } else if (temper != Temper::Sensible && player.one_in(3)) {
        player.any_of(kWildMoves)(player);
    } else if (player.can_act()) {
        kGuides[case_number - 1](player);
    }
    // Also the whole of a turn in which input is off and no wild move came up: time has to pass
    // before input can return.
    player.wait(temper == Temper::Sensible ? 0.6 : player.any_of(kPauses));
}

int steps_done(Player& player, int case_number) {
    int done = 0;
    for (int index = 1; index <= kFlags; ++index) done += player.has_done(case_number, index) ? 1 : 0;
    return done;
}

bool is_solved(Player& player, int case_number) {
    return player.key(keys::kHighestOpenCase) > case_number;
}

}  // namespace

void start_case(Player& player, int case_number) {
    player.act("set temp 1");
    player.act(formatted("set case_level %d", case_number));
    player.act("open LevelScreen");
    const std::string point = numbered("lvl_point_%d.png", case_number);
    // Swipes the map 800 to the left if the point is out of sight. If it still is after that, the
    // tap does nothing and no error is raised here.
    if (!player.sees(point)) player.drag({960, 200}, {160, 200});
    player.tap(point);
}

void finish_case(Player& player, int case_number, Temper temper, const Goal& goal) {
    const auto reached = [&] { return goal ? goal(player) : is_solved(player, case_number); };
    // Checked after every line, as a single move may leave for the map and come back.
    player.watch([case_number](Player& watched) {
        if (watched.scene() == "LevelScreen" && !is_solved(watched, case_number))
            throw ReplayFailure("back on the case map");
    });
    int done = steps_done(player, case_number);
    // The number of notes at the last progress. If that was 900 and there are 1500 now, the
    // message speaks of 600 lines.
    std::size_t last_step_at = player.notes().size();
    for (int moves = 0; !reached(); ++moves) {
        // Counts the moves of the whole case, not those since the last step.
        if (moves == kMostMoves) {
            throw ReplayFailure(formatted("a dead end in %s, where no step was done in the last %zu lines",
                                          player.scene().c_str(), player.notes().size() - last_step_at));
        }
        make_a_move(player, case_number, temper);
        // A drop in the count is a change too, so a flag that is cleared also restarts the tally
        // of lines.
        if (const int now = steps_done(player, case_number); now != done) {
            done = now;
            last_step_at = player.notes().size();
        }
    }
    // Takes the check off, so that lines played after an early goal may visit the map.
    player.watch({});
}

// Tries the case in a game of its own, so the caller's games are not touched. Any exception while
// opening counts as a no.
bool can_be_played(int case_number) {
    constexpr int kLooks = 120;
    constexpr double kLook = 0.5;  // so a minute in all
    Replay game;
    Player player(game, 1);
    try {
        start_case(player, case_number);
    } catch (const std::exception&) {
        return false;
    }
    for (int look = 0; look < kLooks; ++look) {
        // Whatever a guide does passes through act(), which writes a note, so a longer list means
        // a move. A tap on a picture that is not there writes none. Counting anew on each look
        // keeps the wait below out of it.
        const std::size_t moves = player.notes().size();
        if (player.can_act()) kGuides[case_number - 1](player);
        if (player.notes().size() > moves) return true;
        player.wait(kLook);
    }
    return false;
}

std::vector<std::string> where_it_stands(Player& player, int case_number) {
    std::vector<std::string> lines = {
        "expect scene " + player.scene(),
        formatted("expect key %s %d", std::string(keys::kHighestOpenCase).c_str(), player.key(keys::kHighestOpenCase))};
    // Flags that are not set get a line as well, so a replay that has done too much fails like one
    // that has done too little.
    for (int index = 1; index <= kFlags; ++index) {
        const std::string flag = StepFlag{case_number, index}.key();
        lines.push_back(formatted("expect key %s %d", flag.c_str(), player.key(flag)));
    }
    return lines;
}

}  // namespace quill
