#include "monkey/guides.h"

namespace quill {
namespace {

constexpr std::string_view kWorthATap[] = {
    // What lies about, or is shown in a close-up.
    "case_3_key-near_body.png", "case_3_credit-card-p.png", "case_3_knife-1.png", "case_3_gamla-1.png",
    "case_3_house-key.png", "case_3_parcel-parking.png", "case_3_clue-1.png", "case_3_ipone-7.png",
    "case_3_mobile_pop_2.png", "case_3_murderer-mobile-p.png", "case_3_driving-lc-2.png",
    // The card, the parcel, the letter opener, the two phones and the licence in the panel.
    "case_3_pnl_item_4.png", "case_3_pnl_item_2.png", "case_3_pnl_item_7.png", "case_3_pnl_item_8.png",
    "case_3_pnl_item_9.png", "case_3_pnl_item_1.png",
    // The ways on.
    "close.png", "case_3_map-icon.png", "case_3_point.png", "case_3_murder-arrow.png", "case_3_arrow-4.png",
    "murder-arrow copy.png"};

/// Something that is painted into a larger picture, to be tapped or to have a key dragged onto it.
struct Spot {
    std::string_view in;
    Vec2 at;
    std::string_view key = {};
};

constexpr Spot kSpots[] = {
    {.in = "case_3_victim-house_BG.jpg", .at = {323, 577}, .key = "case_3_pnl_item_5.png"},
    {.in = "case_3_house-2_BG.png", .at = {824, 402}},
    {.in = "case_3_car-1.png", .at = {220, 286}, .key = "case_3_pnl_item_6.png"},
    {.in = "case_3_front-door-1.png", .at = {459, 297}},
    {.in = "case_3_mobile_pop_1.png", .at = {532, 207}},
};

}  // namespace

void guide_case_3(Player& player) {
    std::vector<Spot> choices;
    for (const SpriteView& view : player.sprites()) {
        if (std::ranges::count(kWorthATap, view.picture) > 0) choices.push_back({.in = {}, .at = view.centre});
        for (const Spot& spot : kSpots) {
            if (spot.in == view.picture) choices.push_back(spot);
        }
    }
    if (choices.empty()) return;

    const Spot& choice = player.any_of(choices);
    if (choice.key.empty()) {
        player.tap(choice.at);
    } else {
        player.drag(std::string(choice.key), choice.at);
    }
}

}  // namespace quill
