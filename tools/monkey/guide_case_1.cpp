#include <cctype>

#include "common/codes.h"
#include "common/sprites.h"
#include "monkey/guides.h"

namespace quill {
namespace {

// The study's flags that the guide reads.
constexpr int kWalletTaken = 5;
constexpr int kPhoneUnlocked = 9;
constexpr int kMessageRead = 10;
// The store room's.
constexpr int kScrewdriverTaken = 12;
constexpr int kPhotoPieceTaken = 14;
constexpr int kSearchOpened = 15;

constexpr Vec2 kCloseUpsClose{825, 611};
constexpr Vec2 kDetailsClose{825, 549};
constexpr Vec2 kKeyhole{557, 367};
constexpr Vec2 kRowsOfDigits{573, 398};
constexpr Vec2 kPhoneCodeBox{510, 407};
constexpr Vec2 kBackRoomDoor{680, 380};
/// On the arrow, but clear of the things that may lie beside it.
constexpr Vec2 kSideOfUpArrow{648, 310};
constexpr Vec2 kWheels[] = {{518, 479}, {553, 477}, {587, 475}};
/// Where each piece of the map goes, by the number of its icon less 25.
constexpr Vec2 kMapPlaces[] = {{307, 444}, {443, 416}, {374, 293}, {686, 440}, {654, 319}};

constexpr std::string_view kLyingAbout[] = {
    "case_1_hidde_mobile.png",
    "case_1_cigarate.png",
    "case_1_book.png",
    "case_1_loker.png",
};
constexpr std::string_view kToTake[] = {
    "case_1_hidde_mobile_2.png",
    "case_1_cigarate_in_popup.png",
    "case_1_book_popup.png",
    "case_1_loker_popup.png",
};

bool sees_at(Player& player, std::string_view picture, Vec2 place) {
    const auto views = player.sprites();
    return std::ranges::any_of(views, [&](const SpriteView& view) {
        return view.picture == picture && std::abs(view.centre.x - place.x) < 1 &&
               std::abs(view.centre.y - place.y) < 1;
    });
}

bool sees_armed(Player& player, std::string_view picture) {
    const auto view = player.find(picture);
    return view && view->opacity == 255;
}

/// Taps the first of these that is in view.
bool tap_any(Player& player, std::span<const std::string_view> pictures) {
    return std::ranges::any_of(pictures, [&](std::string_view picture) { return player.tap(std::string(picture)); });
}

/// The digit a wheel shows, from its picture.
std::optional<int> digit_at(Player& player, Vec2 wheel) {
    for (const SpriteView& view : player.sprites()) {
        const std::string& picture = view.picture;
        const bool is_digit = picture.size() == 5 && std::isdigit(static_cast<unsigned char>(picture[0])) != 0 &&
                              picture.ends_with(".png");
        if (is_digit && std::abs(view.centre.x - wheel.x) < 2) return picture[0] - '0';
    }
    return std::nullopt;
}

bool set_wheels(Player& player) {
    for (std::size_t i = 0; i < std::size(kWheels); ++i) {
        const std::optional<int> digit = digit_at(player, kWheels[i]);
        if (digit && *digit != codes::kSmallLocker[i] - '0') return player.tap(kWheels[i]);
    }
    return false;
}

bool place_map_piece(Player& player) {
    for (int piece = 0; piece < static_cast<int>(std::size(kMapPlaces)); ++piece) {
        if (player.drag(numbered("main-pnl_%d.png", 25 + piece), kMapPlaces[piece])) return true;
    }
    return false;
}

/// An icon's detail is open.
void work_on_detail(Player& player) {
    if (set_wheels(player) || player.tap("case_1_key.png") || player.tap("case_1_wallate_code.png")) return;
    if (player.sees("case_1_panel_book_code.png") && player.drag("main-pnl_7.png", kRowsOfDigits)) return;
    if (player.sees("case_1_locked_img_1.png") && !player.has_done(1, kPhoneUnlocked)) {
        return player.enter_code(kPhoneCodeBox, codes::kPhone);
    }
    if (player.tap("case_1_mobile_message.png")) return;
    player.tap(kDetailsClose);
}

/// A close-up of the room is open.
void work_on_close_up(Player& player) {
    for (int piece = 1; piece <= 9; ++piece) {
        if (player.tap(numbered("case_1_dust_item_%d.png", piece))) return;
    }
    if (player.tap("case_1_dustbin_map.png") || tap_any(player, kToTake)) return;
    if (sees_armed(player, "case_1_wallet.png") && player.tap("case_1_wallet.png")) return;
    if (player.sees("case_1_main_loker_popup.png") && player.drag("main-pnl_2.png", kKeyhole)) return;
    player.tap(kCloseUpsClose);
}

void guide_study(Player& player) {
    if (place_map_piece(player)) return;
    if (player.sees("case_1_panel_popup.png")) return work_on_detail(player);
    if (sees_at(player, "close.png", kCloseUpsClose)) return work_on_close_up(player);

    if (tap_any(player, kLyingAbout)) return;
    if (player.sees("main-pnl_2.png") && !player.has_done(1, kWalletTaken) && player.tap("case_1_wallate_loker.png")) {
        return;
    }
    if (player.tap("main-pnl_4.png") || player.tap("main-pnl_1.png")) return;
    if (player.sees("main-pnl_7.png") && player.tap("main-pnl_3.png")) return;
    if (sees_armed(player, "main-pnl_6.png") && !player.has_done(1, kMessageRead) && player.tap("main-pnl_6.png")) {
        return;
    }
    if (sees_armed(player, "case_1_dustbin.png")) player.tap("case_1_dustbin.png");
}

void guide_store_room(Player& player) {
    if (!player.has_done(1, kScrewdriverTaken) && player.tap("case_1_screwdriver.png")) return;
    if (!player.has_done(1, kPhotoPieceTaken) && player.tap("case_1_image_pices_1.png")) return;
    if (player.tap("r-arrow.png")) return;
    if (player.sees("up-arrow.png")) {
        player.tap(kSideOfUpArrow);
        return;
    }
    if (!player.has_done(1, kSearchOpened)) {
        player.tap(kBackRoomDoor);  // the arrow comes up when a touch ends
        return;
    }
    for (int object = 30; object <= 45; ++object) {
        const std::string picture = numbered("case_1_other_obj_%d.png", object);
        if (sees_armed(player, picture)) {
            player.tap(picture);
            return;
        }
    }
    if (player.sees("main-pnl_8.png")) return;  // the arrow out is on its way
    // Found by the flags on the way back from the help screen, the envelope is armed by the next touch to end.
    if (!player.tap("case_1_killer_addres_popup.png")) player.tap("case_1_killer_addres.png");
}

}  // namespace

void guide_case_1(Player& player) {
    const std::string scene = player.scene();
    if (scene == "case_1_investigation") return guide_study(player);
    if (scene == "case_1_investigation_2") return guide_store_room(player);
    if (scene == "case_1_investigation_3") return guide_case_1_room_3(player);
    // The street: whichever arrow leads on. They take taps before they show.
    for (const std::string_view arrow : {"enter_arrow.png", "r-arrow.png", "up-arrow.png"}) {
        if (player.tap(std::string(arrow))) return;
    }
}

}  // namespace quill
