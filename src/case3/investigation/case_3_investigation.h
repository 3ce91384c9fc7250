#pragma once

#include <optional>

#include "case3/go_arrow.h"
#include "case3/investigation/exhibits.h"
#include "case3/investigation/places.h"
#include "case3/investigation/story.h"
#include "case3/patrol.h"
#include "common/case_screen.h"
#include "common/investigation/close_ups.h"
#include "common/investigation/item_panel.h"
#include "common/investigation/level_complete_popup.h"

namespace quill {

/// The whole of the third case after its intro: from the body in the mall, by way of the victim's house, his car and
/// his last dinner, to the murderer's licence and the jail.
class case_3_investigation final : public CaseScreen {
private:
    using Address = case3::TownMap::Address;
    using CloseUp = case3::CloseUp;
    using Icon = case3::Icon;
    using Stage = case3::GoArrow::Stage;
    using Step = case3::Step;

    /// From a tap until the close-up opens or closes, or the place changes.
    static constexpr float kBeat = 0.1f;

    // layout.cpp
    void set_up() override;
    void add_murder_scene();
    void add_victims_house();
    void add_parking();
    /// Returns the last, the zone on the victim's phone, whose pictures come later.
    Sprite* add_tap_zones();
    void add_later_clues(Sprite* phone_zone);
    void add_finale();

    // close_ups.cpp
    struct Stills;
    void define_close_ups(const Stills& stills);
    void ask_for(CloseUp close_up, float delay = kBeat);
    void ask_to_close();
    void click_pop(float);
    void close_pop(float);
    void learn_of_mall();
    void learn_of_murderer();

    // taps.cpp
    void touch_began(Vec2 at) override;
    void examine_card();
    void unfold_map();
    void push_flower_pot();
    void read_computer();
    void open_back_door();
    void examine_parcel();
    void cut_parcel_open();
    void examine(CloseUp close_up);
    void examine_licence();
    void unlock_phone();
    void locate_murderer();
    void uncover_house_key();
    void show_back_seat();
    void point_to_cinema(float smallest_pulse);

    // taking.cpp
    void take_from_body(Sprite* clue, Icon icon);
    void take_card();
    /// An item is taken once: on the way to the panel it is no longer taken by a tap, which reaches what lies under it.
    [[nodiscard]] bool can_take(const Sprite* item, Icon icon, Vec2 at) const;
    void take(Sprite* item, Icon icon);
    void take_parcel();
    void take_licence();
    void offer_card();
    void point_out_of_parking();

    // drags.cpp
    void pick_up(Icon key);
    void touch_moved(Vec2 at) override;
    void touch_ended(Vec2 at) override;
    void touch_cancelled() override;
    bool drop_into_lock(Icon key, Sprite* zone, Vec2 keyhole, Step step);
    void put_key_back();

    // travel.cpp
    void drive_to_victims_house();
    void drive_to_mall();
    void drive_to_murderer();
    void follow_arrow();
    void victim_house(float = 0);
    void victim_house_in(float = 0);
    void back_to_mall(float);
    void into_parking(float);
    void take_money(float);
    void take_money_2(float);
    void take_money_3(float = 0);
    void dinner(float);
    void find_mobile(float);
    void walk_on(std::string_view background, Stage next);
    void show_parking();
    void leave_parking();
    void show_table();
    void leave_table();
    void show_cinema();
    /// The bar and what is in it while the player goes in and out of the mall: the knife, the card and this.
    [[nodiscard]] std::array<Sprite*, 4> panel_with(Icon icon) const;

    // restore.cpp
    void check_userdefault(float = 0);

    // finale.cpp
    void arrest_criminal(float);
    void arrest_talk(float);
    void end(float);
    void talk(float);
    void goto_level(float);

    Sprite* background_ = nullptr;
    case3::MurderScene murder_scene_;
    case3::VictimsHouse house_;
    case3::Patrol patrol_;
    case3::Parking parking_;
    case3::Stationer stationer_;
    case3::Restaurant restaurant_;
    case3::Cinema cinema_;
    case3::Finale finale_;

    CloseUps<CloseUp> close_ups_;
    case3::TownMap map_;
    case3::Parcel parcel_;
    case3::VictimsPhone phone_;
    Sprite* cutting_opener_ = nullptr;
    Sprite* close_button_ = nullptr;

    Sprite* panel_bar_ = nullptr;
    ItemPanel<Icon> panel_{"case_3_pnl_item_%d.png"};
    std::optional<Icon> held_key_;
    case3::GoArrow arrow_;
    Sprite* help_button_ = nullptr;
    LevelCompletePopup* level_complete_ = nullptr;
};

/// The pictures that nothing but the opening and closing of their close-up ever changes.
struct case_3_investigation::Stills {
    Sprite* backdrop = nullptr;
    Sprite* address_banner = nullptr;
    Sprite* card = nullptr;
    Sprite* computer = nullptr;
    Sprite* murderers_phone = nullptr;
    Sprite* licence = nullptr;
};

}  // namespace quill
