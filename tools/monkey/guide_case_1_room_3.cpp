/*
 * Plays the third room of case 1 by making one move per call, chosen from what is on the screen
 * and which steps are done. A single look at the screen feeds the whole call, and the helpers
 * share it. The order of the checks matters: the scanner and the password box come first, then
 * digit wheels and drags, then things to take in a close-up, and its close button last. With no
 * close-up open, the steps done decide which spots in the room are worth a tap, and one of them is
 * picked.
 */
#include <algorithm>

#include "common/codes.h"
#include "common/sprites.h"
#include "monkey/guides.h"
#include "monkey/look.h"

namespace quill {
namespace {

/// What there is to take in a close-up, or to tap for the next step, and the close-up it is in.
constexpr std::pair<std::string_view, std::string_view> kToTake[] = {
    {"case_1_pp_cutter.png", "case_1_cutter_popup.png"},
    {"case_1_3_key_pop.png", "case_1_key_pop.png"},
    {"main-pnl_17.png", "case_1_clock_popup.png"},
    {"main-pnl_19.png", "case_1_map_book.png"},
    {"main-pnl_21.png", "case_1_t-shirt_popup.png"},
    {"case_1_image_pices_4.png", "case_1_window_img_pop.png"},
    {"case_1_computer_item_6.png", "case_1_computer_pop.png"},
    {"case_1_3_bag_anim_1.png", "case_1_3_bag_anim_3.png"},
    {"case_1_3_bag_anim_2.png", "case_1_3_bag_anim_3.png"},
    {"case_1_bag_item.png", "case_1_open_last_bag.png"},
    {"case_1_last_avidance_item_1.png", "case_1_last_avidance_pop.png"},
    {"case_1_last_avidance_item_2.png", "case_1_last_avidance_pop.png"},
    {"case_1_last_avidance_item_3.png", "case_1_last_avidance_pop.png"},
};

// Painted into the room.
constexpr Vec2 kKeyBars{68, 646};
constexpr Vec2 kClock{223, 595};
constexpr Vec2 kTShirt{417, 461};
constexpr Vec2 kPhoto{347, 473};
constexpr Vec2 kBag{418, 373};
constexpr Vec2 kComputer{155, 133};
constexpr Vec2 kHatch{551, 426};
constexpr Vec2 kPasswordBox{517, 387};

/// Where each piece of the photo goes, by the number of its icon.
constexpr std::pair<int, Vec2> kPhotoCells[] = {
    {17, {418, 362}}, {18, {421, 432}}, {19, {522, 367}}, {20, {419, 515}}, {21, {525, 439}}, {22, {536, 514}},
};
/// Where to hold the screwdriver so that its tip is on a bolt.
constexpr Vec2 kTipOffset{65, 20};

/// A row of digit wheels and the digits they must show.
struct Wheels {
    std::string_view pattern;
    float y;
    // One character for each wheel, from the left, so its length is also the number of wheels
    // expected.
    std::string_view code;
};
// The two rows differ both in height and in the names of their digit pictures, so one is not
// mistaken for the other.
constexpr Wheels kBagWheels{"%d.png", 446, codes::kBag};
constexpr Wheels kBlackNumbers{"case_1_black_number_%d.png", 421, codes::kLastBag};

/// The wheels in view, from the left, and the digit each shows.
std::vector<std::pair<Vec2, int>> wheels_of(const Look& look, const Wheels& lock) {
    std::vector<std::pair<Vec2, int>> found;
    for (const SpriteView& view : look.sprites()) {
        if (std::abs(view.centre.y - lock.y) > 1) continue;
        for (int digit = 0; digit <= 9; ++digit) {
            if (view.picture == numbered(lock.pattern, digit)) found.emplace_back(view.centre, digit);
        }
    }
    // The sprites need not come in screen order, but turn_wheels pairs wheel i with character i of
    // the code.
    std::ranges::sort(found, {}, [](const auto& wheel) { return wheel.first.x; });
    return found;
}

/// Turns the first wheel that shows the wrong digit. False if there is none to turn.
bool turn_wheels(Player& player, const Look& look, const Wheels& lock) {
    const auto wheels = wheels_of(look, lock);
    // With no such row in view, or part of one, the pairing would be wrong, so nothing is turned.
    if (wheels.size() != lock.code.size()) return false;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // For a code of 407 with the wheels at 4, 1 and 7, the second wheel is tapped. Later calls
        // tap it again until it shows 0.
        if (wheels[i].second != lock.code[i] - '0') return player.tap(wheels[i].first);
    }
    return false;
}

/// A drag that gets the story on, if one is to be made now.
bool drag_something(Player& player, const Look& look) {
    // Needs both the close-up and the icon. A drag that fails gives false, and the caller goes on
    // to the close-up's items.
    if (look.shows("case_1_key_pop.png") && look.find("main-pnl_23.png", true)) {
        return player.drag("main-pnl_23.png", "case_1_3_key_pop.png");
    }
    if (look.shows("case_1_clock_popup.png") && look.find("main-pnl_24.png", true)) {
        return player.drag("main-pnl_24.png", Vec2{544, 408});
    }
    if (look.shows("case_1_img_puzzle_popup.png")) {
        for (const auto& [icon, cell] : kPhotoCells) {
            const SpriteView* piece = look.find(numbered("main-pnl_%d.png", icon), true);
            // Pieces go in table order, one a call; one that is not armed is passed over for the
            // next.
            if (piece && piece->opacity == kArmed) return player.drag(piece->centre, cell);
        }
    }
    if (look.shows("case_1_last_bag_frame.png")) {
        const SpriteView* blade = look.find("case_1_3_bag_anim_2.png", true);
        // The blade comes before the screwdriver, so bolts are worked on when there is no blade to
        // drag or nothing to cut.
        if (blade && look.shows("case_1_last_bag_bg.png")) return player.drag(blade->centre, "case_1_last_bag_bg.png");
        const SpriteView* screwdriver = look.find("case_1_screwdriver.png", true);
        const SpriteView* bolt = look.find("case_1_last_bag_ballts.png");
        if (screwdriver && screwdriver->opacity == kArmed && bolt) {
            // For a bolt at (400, 300) the screwdriver is let go at (335, 280), which puts its tip
            // on the bolt.
            return player.drag(screwdriver->centre, bolt->centre - kTipOffset);
        }
    }
    return false;
}

/// In the scanner, the one thing that is armed goes in.
void feed_scanner(Player& player, const Look& look) {
    for (const int icon : {13, 14, 8, 15, 16}) {
        const SpriteView* object = look.find(numbered("main-pnl_%d.png", icon), true);
        // The second lookup is made only when the first finds nothing, not when it finds an icon
        // that is not armed.
        if (!object) object = look.find(numbered("main-pnl_%d.png", icon));
        if (object && object->opacity == kArmed) {
            player.tap(object->centre);
            return;
        }
    }
}

}  // namespace

void guide_case_1_room_3(Player& player) {
    const Look look(player);
    if (look.shows("case_1_scan-BG.png")) return feed_scanner(player, look);
    if (look.shows("case_1_computer_item_2.png")) {
        return player.enter_code(kPasswordBox, codes::kComputerPasswords[2]);
    }
    if (turn_wheels(player, look, kBagWheels)) return;
    // Once the frame of the last bag is in view its number wheels are left alone, and the drags
    // below take over.
    if (!look.shows("case_1_last_bag_frame.png") && turn_wheels(player, look, kBlackNumbers)) return;
    if (drag_something(player, look)) return;

    if (const SpriteView* close = look.find("close.png")) {
        for (const auto& [item, close_up] : kToTake) {
            const SpriteView* found = look.find(item);
            // The close-up must be in view too, since some of these pictures also serve elsewhere:
            // main-pnl_17.png is a photo piece in kPhotoCells as well.
            if (found && found->opacity == kArmed && look.shows(close_up)) return void(player.tap(found->centre));
        }
        const SpriteView* last_bag = look.find("case_1_last_bag.png");
        if (last_bag && last_bag->opacity == kArmed && !player.has_done(1, 58)) {
            return void(player.tap(last_bag->centre + Vec2{-100, -50}));  // beside its wheels
        }
        // Reached when nothing here is left to take, turn or drag; closing any earlier would leave
        // the item behind.
        return void(player.tap(close->centre));
    }

    const auto done = [&player](int step) { return player.has_done(1, step); };
    std::vector<Vec2> choices;
    for (const std::string_view thing :
         {"case_1_cutter.png", "img_piesc_2.png", "img_piesc_5.png", "main-pnl_11.png", "main-pnl_12.png"}) {
        // The flag is true just for the main-pnl pictures, the others being looked up without it.
        if (const SpriteView* found = look.find(thing, thing.starts_with("main-pnl"))) choices.push_back(found->centre);
    }
    const SpriteView* map_book = look.find("img_piesc_3.png");
    if (map_book && map_book->opacity == kArmed && !done(17)) choices.push_back(map_book->centre);
    if (done(16) && !done(21)) choices.push_back(kKeyBars);
    if (done(21) && !done(22)) choices.push_back(kClock);
    if (!done(18)) choices.push_back(kTShirt);
    if (!done(24)) choices.push_back(kPhoto);
    if (done(24) && !done(48)) choices.push_back(kComputer);
    // Both steps are needed before the bag is dropped. With 55 done but not 54, the bag and the
    // hatch are both on offer.
    if (done(48) && !(done(54) && done(55))) choices.push_back(kBag);
    if (done(55) && !done(58)) choices.push_back(kHatch);
    // When no spot qualifies the call does nothing, and any_of is not given an empty list.
    if (!choices.empty()) player.tap(player.any_of(choices));
}

}  // namespace quill
