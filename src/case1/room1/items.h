/*
 * Describes what can be taken in the study and how it travels to the panel. An Item is offered and
 * shown only until send_off marks it taken. A Take names the step to record, the icon that
 * appears, the icon it uses up and the timing, and it serves both the taking and the later
 * restoring. Through replaces, some icons form a chain: locker, key, wallet, card.
 */
#pragma once

#include <optional>

#include "case1/room1/story.h"
#include "common/investigation/flight.h"

namespace quill::case1::room1 {

/// Something that can be taken out of a close-up, once.
struct Item {
    Sprite* sprite = nullptr;
    /// Its small picture, if it can be seen from the room.
    Sprite* in_room = nullptr;
    bool taken = false;

    [[nodiscard]] bool is_offered_at(Vec2 point) const { return !taken && reaches_armed(sprite, point); }
    void show(float scale = 1) const {
        if (!taken) sprite->set_scale(scale);
    }
    // Marked taken before the flight begins, so a second tap on the moving sprite finds nothing on
    // offer. The sprite hides itself once the flight and a short wait are over.
    void send_off(Action way_to_panel) {
        taken = true;
        sprite->run(sequence(std::move(way_to_panel), wait(0.01f), hide()));
    }
};

/// How an item becomes an icon.
struct Take {
    Step step;
    Icon icon;
    /// The icon that has served its purpose by then.
    std::optional<Icon> replaces = {};
    std::string_view sound = "Homepage_ui_movein.mp3";
    Vec2 lands_at;
    Flight flight;
    float icon_after = 3;
    float input_after = 3;
};

// An empty arrives_at, as the cigarette passes, leaves that part of the flight unset, while the
// book asks for 0.3.
constexpr Flight usual_flight(std::optional<float> arrives_at) {
    return {.peak = 1.5f, .swell_time = 1, .hover_time = 0.01f, .arrives_at = arrives_at};
}

// clang-format off
inline constexpr Take kPhone{
    .step = Step::PhoneTaken, .icon = Icon::Phone,
    .lands_at = {48, 47}, .flight = {.peak = 0.8f, .swell_time = 1, .settled = 0.7f, .arrives_at = 0.1f}};
inline constexpr Take kBook{
    .step = Step::BookTaken, .icon = Icon::Book,
    .lands_at = {333, 53}, .flight = usual_flight(0.3f)};
inline constexpr Take kLocker{
    .step = Step::LockerTaken, .icon = Icon::Locker,
    .lands_at = {389, 54}, .flight = usual_flight(0.3f)};
inline constexpr Take kCigarette{
    .step = Step::CigaretteTaken, .icon = Icon::Cigarette,
    .lands_at = {106, 52}, .flight = usual_flight({})};
// Swelling and travel alone take 1 + 2 = 3 s, so both waits are half a second longer than the
// usual 3.
inline constexpr Take kKey{
    .step = Step::KeyTaken, .icon = Icon::Key, .replaces = Icon::Locker, .sound = "select.mp3",
    .lands_at = {256, 57}, .flight = {.peak = 1.5f, .swell_time = 1, .travel_time = 2},
    .icon_after = 3.5f, .input_after = 3.5f};
inline constexpr Take kWallet{
    .step = Step::WalletTaken, .icon = Icon::Wallet, .replaces = Icon::Key,
    .lands_at = {171, 46}, .flight = usual_flight(0.5f)};
inline constexpr Take kCard{
    .step = Step::CardTaken, .icon = Icon::Card, .replaces = Icon::Wallet,
    .lands_at = {514, 49}, .flight = {.peak = 1, .swell_time = 1, .settle_time = 0.01f},
    .icon_after = 2.5f};
// clang-format on

}  // namespace quill::case1::room1
