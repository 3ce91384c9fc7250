#include "monkey/monkey.h"

#include "common/investigation/help_button.h"
#include "common/progress.h"
#include "engine/text.h"
#include "monkey/guides.h"

namespace quill {
namespace {

/// Many times what the unluckiest player needs for a case.
constexpr int kMostMoves = 20000;
constexpr void (*kGuides[])(Player&) = {guide_case_1, guide_case_2, guide_case_3};
constexpr double kPauses[] = {0, 0, 0.05, 0.1, 0.2, 0.4, 0.6, 1, 2.45, 3};
constexpr std::string_view kWrongCodes[] = {"", "0000", "12", " ", "é漢字🙂", "0123456789abcdefghij", "%s%n"};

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
    while (true) {
        Vec2 point = anywhere(player);
        if (!player.one_in(4)) point = player.any_of(player.sprites()).centre;
        if (player.one_in(3))
            point = point + Vec2{player.dice().between(-kAim, kAim), player.dice().between(-kAim, kAim)};
        const Vec2 off = point - kHelpButtonPlace;
        if (std::abs(off.x) > kHelpButtonReach || std::abs(off.y) > kHelpButtonReach) return point;
    }
}

Vec2 any_destination(Player& player) {
    return player.one_in(2) ? somewhere(player) : anywhere(player, /*overshoot=*/300);
}

void start_drag(Player& player) {
    player.act("down " + Place(somewhere(player)).text());
    player.act("move " + Place(any_destination(player)).text());
}

constexpr void (*kWildMoves[])(Player&) = {
    [](Player& player) { player.tap(somewhere(player)); },
    [](Player& player) {
        player.tap(somewhere(player));
        player.tap(somewhere(player));
    },
    [](Player& player) {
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
        if (player.one_in(2)) start_drag(player);
        for (const char* line : {"background", "wait 0.1", "foreground", "up"}) player.act(line);
    },
};

void make_a_move(Player& player, int case_number, Temper temper) {
    if (player.scene() == "LevelScreen_Help") {
        player.wait(1);
        if (player.scene() == "LevelScreen_Help") player.act(player.one_in(2) ? "back" : "tap \"Setting_Home.png\"");
    } else if (temper == Temper::Restless && player.one_in(60)) {
        player.tap("Description.png");
    } else if (temper != Temper::Sensible && player.one_in(3)) {
        player.any_of(kWildMoves)(player);
    } else if (player.can_act()) {
        kGuides[case_number - 1](player);
    }
    player.wait(temper == Temper::Sensible ? 0.6 : player.any_of(kPauses));
}

}  // namespace

void start_case(Player& player, int case_number) {
    player.act("set temp 1");
    player.act(formatted("set case_level %d", case_number));
    player.act("open LevelScreen");
    const std::string point = numbered("lvl_point_%d.png", case_number);
    if (!player.sees(point)) player.drag({960, 200}, {160, 200});
    player.tap(point);
}

void finish_case(Player& player, int case_number, Temper temper, const Goal& goal) {
    const auto reached = [&] { return goal ? goal(player) : player.key(keys::kHighestOpenCase) > case_number; };
    for (int moves = 0; !reached(); ++moves) {
        if (moves == kMostMoves) throw ReplayFailure("a dead end in " + player.scene());
        if (player.scene() == "LevelScreen") throw ReplayFailure("back on the case map");
        make_a_move(player, case_number, temper);
    }
}

}  // namespace quill
