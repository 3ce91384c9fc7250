/*
 * Plays case 2 by making one move per call, from the scene's name, one look at the screen and the
 * steps already done. In the investigation three handlers are tried in turn, for the laptop, for
 * close-ups and for the room itself, and the first to return true ends the call. The order matters
 * because room objects may still be in view behind a close-up. If all three return false, a tap on
 * a fixed spot ends a touch, which brings on what the game shows only then.
 */
#include <algorithm>

#include "common/sprites.h"
#include "monkey/guides.h"
#include "monkey/look.h"

namespace quill {
namespace {

constexpr int kCase = 2;

/// What a close-up offers to take, once it can be taken.
constexpr std::string_view kTakeables[] = {
    "case_2_belt-1.png",
    "case_2_hukka-1.png",
    "case_2_watch-1.png",
    "case_2_maflar-1.png",
    "case_2_paper-piece-1.png",
    "case_2_breslate_in_pop.png",
    "case_2_gogals-1.png",
    "case_2-box_use-part-4.png",
    "case_2_key.png",
    "case_2_locker-pic-2.png",
    "case_2_dust_part-1.png",
    "case_2_dust_paper-piece-5.png",
    "case_2_pen-drive.png",
    "case_2_hat-popup-1.png",
    "case_2_mobile-in-popup-.png",
    "case_2_dress_part_in_pop.png",
    "case_2_dress_pop_3.png",
};

/// What opens a close-up in a room; each is in view only in its own room, until it has been emptied.
constexpr std::string_view kRoomObjects[] = {
    "case_2_avidance_1.png", "case_2_avidance_2.png", "case_2_avidance_3.png", "case_2_avidance_4.png",
    "case_2_avidance_5.png", "case_2_avidance_6.png", "case_2_part_1.png",     "case_2_box_use-part.png",
    "case_2_hat.png",        "case_2_mobile.png",     "case_2_use-part-5.png",
};

// An icon and the point where it is to be dropped.
struct Slot {
    std::string_view icon;
    Vec2 at;
};

constexpr Slot kScrapSlots[] = {
    {"case_2_pnl_item_5.png", {383, 441}}, {"case_2_pnl_item_6.png", {474, 437}},
    {"case_2_pnl_item_7.png", {548, 438}}, {"case_2_pnl_item_8.png", {383, 370}},
    {"case_2_pnl_item_9.png", {467, 373}}, {"case_2_pnl_item_10.png", {554, 369}},
};

/// In the order of their steps, from the first match on.
constexpr Slot kEvidence[] = {
    {"case_2_pnl_item_3.png", {437, 574}},  {"case_2_pnl_item_14.png", {676, 519}},
    {"case_2_pnl_item_18.png", {352, 656}}, {"case_2_pnl_item_13.png", {368, 623}},
    {"case_2_pnl_item_17.png", {434, 651}}, {"case_2_pnl_item_12.png", {542, 528}},
    {"case_2_pnl_item_19.png", {628, 631}}, {"case_2_pnl_item_15.png", {654, 583}},
    {"case_2_pnl_item_2.png", {322, 537}},  {"case_2_pnl_item_16.png", {542, 528}},
};
// Entry i of kEvidence belongs to step 38 + i: the fourth, case_2_pnl_item_13.png, is step 41, and
// the last is step 47. Moving an entry would tie it to the wrong step.
constexpr int kFirstMatch = 38;

// True whenever the laptop is in view, even if no move was made, so that the other handlers do not
// tap behind it.
bool on_laptop(Player& player, const Look& look) {
    const auto done = [&](int step) { return player.has_done(kCase, step); };
    if (!look.sees("case_2_lp_pop_bg.png")) return false;
    // The steps are tested in the order they are done, so each branch can take the earlier ones as
    // finished.
    if (!done(34)) {
        if (look.sees("case_2_lp_pass_item_3.png")) {
            player.enter_code({505, 473}, "3047");
        } else {
            player.tap({721, 340});
        }
    } else if (!done(35)) {
        player.drag(std::string("case_2_pnl_item_11.png"), Vec2{833, 227});
    } else if (look.sees("case_2_folder.png")) {
        // Tested before step 37, so a folder in view is opened first whatever that step says.
        player.tap("case_2_folder.png");
    } else if (!done(37)) {
        // An open picture is closed before another is tapped; then the first picture has its turn
        // while it is armed, and after that the second.
        if (look.sees("case_2_img_Close_btn.png")) {
            player.tap("case_2_img_Close_btn.png");
        } else if (const auto first = look.find("case_2_criminal_1_pic.png"); first && first->opacity == kArmed) {
            player.tap(first->centre);
        } else {
            // Nothing to do while the folder is still coming up.
            player.tap("case_2_criminal_2_pic.png");
        }
    } else {
        for (int i = 0; i < static_cast<int>(std::size(kEvidence)); ++i) {
            if (done(kFirstMatch + i)) continue;
            // In its slot, or where an earlier drop left it.
            auto icon = look.find(kEvidence[i].icon, true);
            if (!icon) icon = look.find(kEvidence[i].icon);
            if (icon) player.drag(icon->centre, kEvidence[i].at);
            // Later evidence waits for the first unfinished step, even when its icon is not found
            // in this look.
            return true;
        }
    }
    return true;
}

// Returns the result of the move it tries, so a tap or drag that fails lets in_room have its turn.
bool in_close_up(Player& player, const Look& look) {
    for (const std::string_view item : kTakeables) {
        const auto view = look.find(item);
        // Only an armed item is taken; one that is merely visible is left for the checks below to
        // prepare.
        if (view && view->opacity == kArmed) return player.tap(view->centre);
    }
    if (look.sees("case_2_drawer_1_in_pop_2.png")) return player.tap({511, 505});
    if (look.sees("case_2_drawer_2_in_pop_2.png")) return player.tap({470, 451});
    for (int piece = 1; piece <= 9; ++piece) {
        if (const auto rubbish = look.find(numbered("case_1_dust_item_%d.png", piece)))
            return player.tap(rubbish->centre);
    }
    // This picture is also among the takeables, so coming here means it was not armed, and the
    // other dress picture is tapped instead.
    if (look.sees("case_2_dress_pop_3.png")) return player.tap("case_2_dress_pop_2.png");
    if (look.sees("case_2_drower-bg_4.png") && !look.sees("case_2_drower-open_4.png") && !player.has_done(kCase, 16)) {
        return player.tap({545, 452});
    }
    // Without the icon in hand this is skipped, and the close-up is closed further down.
    if (look.sees("case_2_locker(2).png") && look.holds("case_2_pnl_item_4.png")) {
        return player.drag(std::string("case_2_pnl_item_4.png"), Vec2{512, 402});
    }
    if (look.sees("case_2_paper-piece_BG.png")) {
        for (const Slot& slot : kScrapSlots) {
            // One scrap a call, in table order. The finished sheet is tapped only when none of the
            // six is held any more.
            if (look.holds(slot.icon)) return player.drag(std::string(slot.icon), slot.at);
        }
        if (look.sees("case_2_paper_final-piece-.png") && !player.has_done(kCase, 33)) {
            return player.tap({458, 404});
        }
    }
    // Last, so that a close-up is left only when nothing above applies.
    if (look.sees("close.png")) return player.tap("close.png");
    return false;
}

bool in_room(Player& player, const Look& look) {
    const auto done = [&](int step) { return player.has_done(kCase, step); };
    for (const std::string_view object : kRoomObjects) {
        if (const auto view = look.find(object)) return player.tap(view->centre);
    }
    // Step 11 comes before 12. With both done but 14 still open, control falls through to the
    // arrows below.
    if (look.in_room("case_2_room-1.png") && !done(14)) {
        if (!done(11)) return player.tap({884, 393});
        if (!done(12)) return player.tap({747, 408});
    }
    if (const auto laptop = look.find("case_2_laptop.png"); laptop && laptop->opacity == kArmed) {
        return player.tap(laptop->centre);
    }
    // Steps 16, 17 and 20 are worked through in that order; once all three are done the room has
    // nothing more to tap here, even before 21.
    if (look.in_room("case_2_room-3_BG.png") && !done(21)) {
        if (!done(16)) return player.tap({556, 230});
        if (!done(17)) return player.tap("case_2_pic-1.png");
        if (!done(20)) return player.tap("case_2_dustbin-1.png");
    }
    if (look.sees("case_2_drs.png") && !done(25)) return player.tap("case_2_drs.png");
    // Going on is preferred to going back, so the way back is taken only where there is no next
    // arrow.
    if (look.sees("next_arrow.png")) return player.tap("next_arrow.png");
    if (look.sees("prev_arrow.png")) return player.tap("prev_arrow.png");
    return false;
}

}  // namespace

void guide_case_2(Player& player) {
    if (player.scene() == "case_2") {
        // The arrow at the hotel, then the clerk's note at the counter.
        for (const char* way_in : {"up-arrow.png", "case_2_counter-note.png"}) {
            // Stops at the first tap that works, so the note is tried only when the arrow could
            // not be tapped.
            if (player.tap(way_in)) break;
        }
        return;
    }
    if (player.scene() != "case_2_investigation") return;
    const Look look(player);
    // Short-circuiting keeps the order and stops at the first handler that returns true.
    if (on_laptop(player, look) || in_close_up(player, look) || in_room(player, look)) return;
    // An arrow comes, and the note joins, at the end of a touch.
    player.tap({980, 416});
}

}  // namespace quill
