#include <algorithm>

#include "common/codes.h"
#include "common/sprites.h"
#include "monkey/guides.h"

namespace quill {
namespace {

constexpr float kPanelTop = 84;

constexpr std::string_view kWorthATap[] = {
    // What lies about in the room, or is shown in a close-up.
    "case_1_cutter.png", "case_1_pp_cutter.png", "img_piesc_2.png", "img_piesc_3.png", "img_piesc_5.png",
    "case_1_image_pices_4.png", "case_1_3_key_pop.png", "main-pnl_17.png", "main-pnl_19.png", "main-pnl_21.png",
    "case_1_computer_item_6.png", "case_1_3_bag_anim_1.png", "case_1_3_bag_anim_2.png", "case_1_bag_item.png",
    "case_1_last_avidance_item_1.png", "case_1_last_avidance_item_2.png", "case_1_last_avidance_item_3.png",
    // The last bag and the tin in the panel, and the way out of a close-up.
    "main-pnl_11.png", "main-pnl_12.png", "close.png"};

/// Painted into the room: the key behind bars, the clock, the T-shirt and the frame on the wall.
constexpr Vec2 kRoomSpots[] = {{68, 646}, {223, 595}, {417, 461}, {347, 473}};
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
    std::string_view code;
};
constexpr Wheels kBagWheels{"%d.png", 446, codes::kBag};
constexpr Wheels kBlackNumbers{"case_1_black_number_%d.png", 421, codes::kLastBag};

class Look {
public:
    explicit Look(Player& player) : sprites_(player.sprites()) {}

    [[nodiscard]] const SpriteView* find(std::string_view picture, bool in_panel = false) const {
        for (auto it = sprites_.rbegin(); it != sprites_.rend(); ++it) {
            if (it->picture == picture && (it->centre.y < kPanelTop) == in_panel) return &*it;
        }
        return nullptr;
    }
    [[nodiscard]] bool sees(std::string_view picture) const { return find(picture) || find(picture, true); }
    [[nodiscard]] const std::vector<SpriteView>& sprites() const { return sprites_; }

    /// The wheels in view, from the left, and the digit each shows.
    [[nodiscard]] std::vector<std::pair<Vec2, int>> wheels(const Wheels& lock) const {
        std::vector<std::pair<Vec2, int>> found;
        for (const SpriteView& view : sprites_) {
            if (std::abs(view.centre.y - lock.y) > 1) continue;
            for (int digit = 0; digit <= 9; ++digit) {
                if (view.picture == numbered(lock.pattern, digit)) found.emplace_back(view.centre, digit);
            }
        }
        std::ranges::sort(found, {}, [](const auto& wheel) { return wheel.first.x; });
        return found;
    }

private:
    std::vector<SpriteView> sprites_;
};

/// Turns the first wheel that shows the wrong digit. False if there is none to turn.
bool turn_wheels(Player& player, const Look& look, const Wheels& lock) {
    const auto wheels = look.wheels(lock);
    if (wheels.size() != lock.code.size()) return false;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i].second != lock.code[i] - '0') return player.tap(wheels[i].first);
    }
    return false;
}

/// A drag that gets the story on, if one is to be made now.
bool drag_something(Player& player, const Look& look) {
    if (look.sees("case_1_key_pop.png") && look.find("main-pnl_23.png", true)) {
        return player.drag("main-pnl_23.png", "case_1_3_key_pop.png");
    }
    if (look.sees("case_1_clock_popup.png") && look.find("main-pnl_24.png", true)) {
        return player.drag("main-pnl_24.png", Vec2{544, 408});
    }
    if (look.sees("case_1_img_puzzle_popup.png")) {
        for (const auto& [icon, cell] : kPhotoCells) {
            const SpriteView* piece = look.find(numbered("main-pnl_%d.png", icon), true);
            if (piece && piece->opacity == kArmed) return player.drag(piece->centre, cell);
        }
    }
    if (look.sees("case_1_last_bag_frame.png")) {
        const SpriteView* blade = look.find("case_1_3_bag_anim_2.png", true);
        if (blade && look.sees("case_1_last_bag_bg.png")) return player.drag(blade->centre, "case_1_last_bag_bg.png");
        const SpriteView* screwdriver = look.find("case_1_screwdriver.png", true);
        const SpriteView* bolt = look.find("case_1_last_bag_ballts.png");
        if (screwdriver && screwdriver->opacity == kArmed && bolt) {
            return player.drag(screwdriver->centre, bolt->centre - kTipOffset);
        }
    }
    return false;
}

/// In the scanner, the one thing that is armed goes in.
void feed_scanner(Player& player, const Look& look) {
    for (const int icon : {13, 14, 8, 15, 16}) {
        const SpriteView* object = look.find(numbered("main-pnl_%d.png", icon), true);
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
    if (look.sees("case_1_scan-BG.png")) return feed_scanner(player, look);
    if (look.sees("case_1_computer_item_2.png")) {
        return player.enter_code(kPasswordBox, codes::kComputerPasswords[2]);
    }
    if (turn_wheels(player, look, kBagWheels)) return;
    if (!look.sees("case_1_last_bag_frame.png") && turn_wheels(player, look, kBlackNumbers)) return;
    if (drag_something(player, look)) return;

    std::vector<Vec2> choices(std::begin(kRoomSpots), std::end(kRoomSpots));
    if (player.has_done(1, 48)) choices.push_back(kBag);
    if (player.has_done(1, 24)) choices.push_back(kComputer);
    if (player.has_done(1, 54) && !player.has_done(1, 58)) choices.push_back(kHatch);
    for (const SpriteView& view : look.sprites()) {
        if (std::ranges::count(kWorthATap, view.picture) > 0) choices.push_back(view.centre);
        if (view.picture == "case_1_last_bag.png" && view.centre.y > kPanelTop) {
            choices.push_back(view.centre + Vec2{-100, -50});  // beside its wheels
        }
    }
    player.tap(player.any_of(choices));
}

}  // namespace quill
