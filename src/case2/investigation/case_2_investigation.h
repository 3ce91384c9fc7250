#pragma once

#include <map>
#include <vector>

#include "case2/investigation/evidence.h"
#include "case2/investigation/laptop.h"
#include "case2/investigation/locker.h"
#include "case2/investigation/rooms.h"
#include "case2/investigation/story.h"
#include "case2/investigation/torn_note.h"
#include "common/case_screen.h"
#include "common/investigation/close_ups.h"
#include "common/investigation/item_panel.h"
#include "common/investigation/level_complete_popup.h"

namespace quill {

/// The hotel where the second case is solved: four rooms searched one after the other, a torn note put together, a
/// laptop unlocked, and the evidence laid on the suspect's picture.
class case_2_investigation final : public CaseScreen {
private:
    using CloseUp = case2::CloseUp;
    using Icon = case2::Icon;
    using Step = case2::Step;
    using Way = case2::Way;

    /// What is being dragged.
    enum class Held { Nothing, Key, Scrap, PenDrive, Evidence };
    /// The pictures of each close-up that nothing but its opening and closing changes.
    using Stills = std::map<CloseUp, std::vector<Node*>>;
    /// An item to take from a close-up, and what stands for it in the room.
    struct Offer {
        Sprite* item = nullptr;
        Sprite* room_object = nullptr;
    };

    // layout.cpp
    void set_up() override;
    void add_bedroom_and_study();
    void add_close_ups_of_bedroom_and_study(Stills& stills);
    void add_study_drawers(Stills& stills);
    void add_lounge(Stills& stills);
    void add_dressing_room(Stills& stills);
    void add_tap_zones();
    Sprite* offer(Icon icon, Sprite* item, Sprite* room_object = nullptr);

    // close_ups.cpp
    void define_close_ups(const Stills& stills);
    void ask_for(CloseUp close_up);
    void click_pop(float);
    void close_pop(float);
    void show_drawer_inside();
    void delay(float);

    // taps.cpp
    void touch_began(Vec2 at) override;
    void examine_at(Vec2 at);
    void pick_up_at(Vec2 at);
    void pick_up(Held held, Icon icon);
    void close_close_up();
    void follow_next_arrow();
    void follow_previous_arrow();
    void open_help_here();

    // rooms.cpp
    void enter_study();
    void enter_lounge();
    void enter_dressing_room();
    void return_to_study(bool board_grows);
    void offer_arrows();

    // taking.cpp
    enum class Then { Go, Stop };
    Then take_at(Vec2 at);
    void take_note();
    bool take_pocket_item_at(Vec2 at);
    bool move_dress_at(Vec2 at);
    void stow(Sprite* item, Icon icon);

    // drags.cpp
    void touch_moved(Vec2 at) override;
    void touch_ended(Vec2 at) override;
    void touch_cancelled() override;
    void put_back_what_is_held();
    void plug_in_pen_drive();
    void set_pen_drive_in_port();
    void start_arrest_when_all_matched();

    // laptop_stage.cpp
    void switch_on_laptop();
    void submit_code();
    void unlock_laptop();
    void open_folder();
    void show_folder();
    void look_at_first_suspect();
    void close_large_image();
    void choose_second_suspect();
    void show_second_suspect();

    // restore.cpp
    void check_userdefault(float = 0);

    // finale.cpp
    void end(float);
    void talk_msg(float);
    void talk_msg_2(float);
    void goto_level(float);

    Sprite* background_ = nullptr;
    case2::Bedroom bedroom_;
    case2::Study study_;
    case2::Lounge lounge_;
    case2::DressingRoom dressing_room_;
    case2::Arrest arrest_;

    std::map<Icon, Offer> offers_;
    CloseUps<CloseUp> close_ups_;
    Sprite* close_button_ = nullptr;
    case2::Locker locker_;
    case2::TornNote torn_note_;
    case2::Laptop laptop_;
    case2::EvidenceMatch evidence_;
    Sprite* port_zone_ = nullptr;
    Sprite* match_banner_ = nullptr;
    Sprite* large_image_close_ = nullptr;

    Sprite* panel_bar_ = nullptr;
    ItemPanel<Icon> panel_{"case_2_pnl_item_%d.png"};
    Held held_ = Held::Nothing;
    Icon held_icon_ = Icon::LockerPhoto;
    /// Items taken in the room the player is in, counted on from where the last room left off.
    int room_items_ = 0;

    Sprite* next_arrow_ = nullptr;
    Way next_way_ = Way::Nowhere;
    Sprite* previous_arrow_ = nullptr;
    bool previous_arrow_offered_ = false;
    bool arrest_begun_ = false;
    Sprite* help_button_ = nullptr;
    LevelCompletePopup* level_complete_ = nullptr;
};

}  // namespace quill
