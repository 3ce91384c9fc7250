/*
 * Holds the state of the study and links taps, close-ups, icons and drags. A tap marks a close-up
 * or an icon's detail, which opens half a second later unless something else is up by then. Things
 * taken from them become icons in the panel, and the key, the card and the map pieces act by being
 * dragged. Finished steps are recorded outside the object, and check_userdefault rebuilds the
 * state from them after set_up.
 */
#pragma once

#include "case1/room1/places.h"
#include "case1/room1/torn_map.h"
#include "common/case_screen.h"
#include "common/investigation/close_ups.h"

namespace quill {

/// Room 1 of case 1, the victim's study. story.h tells what is to be done there.
class case_1_investigation final : public CaseScreen {
public:
    case_1_investigation() : CaseScreen({.touch_log = TouchLog::Labelled, .scale_log = ScaleLog::Korvit}) {}

private:
    using CloseUp = case1::room1::CloseUp;
    using Detail = case1::room1::Detail;
    using Item = case1::room1::Item;
    using Take = case1::room1::Take;

    enum class Drag { None, Key, Card, MapPiece };

    // layout.cpp
    void set_up() override;
    void add_room();
    void add_close_ups();
    void add_icons();
    void add_details();

    // close_ups.cpp
    [[nodiscard]] bool something_is_up() const;
    void ask_for(CloseUp close_up);
    void popup(float);
    void close_popup(float);
    void open_dustbin();
    void close_dustbin() const;
    void ask_for(Detail detail);
    void panel_pp(float);
    void close_panel(float);

    // taps.cpp
    void touch_began(Vec2 at) override;
    void tap_room(Vec2 at);
    void tap_close_up_items(Vec2 at);
    void tap_popup(Vec2 at);
    void tap_icons(Vec2 at);
    void take(Item& item, const Take& how);
    void take_phone();
    void take_card();
    void take_map();
    void delay(float);
    void accept_code();
    void read_message();

    // drags.cpp
    void start_drag(Drag drag);
    void touch_moved(Vec2 at) override;
    void touch_ended(Vec2 at) override;
    void touch_cancelled() override;
    void leave_with_map();

    // restore.cpp
    void check_userdefault(float);
    void restore(Item& item, const Take& how);
    void show_code_revealed();
    void show_phone_unlocked();
    void offer_dustbin_if_due() const;

    // These five belong to the room's close-ups and the wallet's detail; the key, wallet and map
    // are Items inside small_locker_, safe_ and dustbin_.
    Item phone_;
    Item cigarette_;
    Item book_;
    Item locker_;
    Item card_;
    Sprite* number_area_ = nullptr;

    case1::room1::SmallLocker small_locker_;
    case1::room1::Safe safe_;
    case1::room1::CodeBook code_book_;
    case1::room1::PhoneScreen phone_screen_;
    case1::room1::Dustbin dustbin_;
    // Empty until set_up has built the panel and details; something_is_up and touch_ended use it
    // unchecked, so neither may run earlier.
    std::optional<case1::room1::TornMap> torn_map_;

    case1::room1::Panel panel_{"main-pnl_%d.png"};
    CloseUps<CloseUp> close_ups_;
    Sprite* close_button_ = nullptr;
    CloseUps<Detail> details_;
    Sprite* detail_backdrop_ = nullptr;
    Sprite* detail_close_button_ = nullptr;
    Sprite* help_button_ = nullptr;
    Drag drag_ = Drag::None;
};

}  // namespace quill
