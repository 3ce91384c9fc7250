#pragma once

#include "case1/room3/places.h"
#include "common/case_screen.h"
#include "common/investigation/close_ups.h"

namespace quill {

namespace case1::room3 {

/// How a photo piece gets from where it is found into the panel.
struct Find {
    Icon piece;
    Step step;
    std::string_view sound = "select_itemicon1.mp3";
    float peak = 1.5f;
    std::optional<float> arrives_at = {};
    float input_after = 2.5f;
};

}  // namespace case1::room3

/// Room 3 of case 1, Torvane's house. story.h tells what is to be done there.
class case_1_investigation_3 final : public CaseScreen {
public:
    case_1_investigation_3() : CaseScreen({.touch_log = TouchLog::Labelled, .scale_log = ScaleLog::Korvit}) {}

    /// The scanner's closing sound on its own. Nothing asks for it: the end of the last scan plays it itself.
    void scannig_comp(float);

private:
    using CloseUp = case1::room3::CloseUp;
    using Find = case1::room3::Find;
    using Icon = case1::room3::Icon;
    using Step = case1::room3::Step;

    /// What follows the finger. Several stay in hand after a drop, so that the next move takes them up again.
    enum class Drag { None, Cutter, Key, Piece, Blade, Screwdriver };

    // layout.cpp
    void set_up() override;
    void add_room();
    void add_close_ups();
    void add_pieces_and_clock();
    void add_tap_zones();
    void add_bag();
    void add_computer();
    void add_last_bag();
    void add_evidence_and_scanner();
    void define_close_ups();

    // close_ups.cpp
    /// Whether the tap that asks for a close-up switches input off until it is open.
    enum class Input { Pauses, StaysOn };
    void ask_for(CloseUp close_up, Input input = Input::Pauses, std::string_view sound = "select_itemicon1.mp3");
    void click_popup(float);
    void close_popup(float);
    void bag_open(float);

    // taps.cpp
    void touch_began(Vec2 at) override;
    void tap_room(Vec2 at);
    void tap_bag_and_computer(Vec2 at);
    void tap_anything(Vec2 at);
    void start_drag(Drag drag, std::string_view sound);

    // photo.cpp
    void find(Sprite* found, const Find& how);
    void take_clock_piece();
    void take_window_piece();
    void take_map_book_piece();
    void take_floor_piece();
    void take_t_shirt_piece();
    void pick_up(Icon piece, std::string_view sound);
    void complete_photo();

    // tools.cpp
    void take_cutter();
    void cut_pipes();
    void pipe_cutting(float);
    void take_key();
    void turn_key();
    void take_blade();
    void cut_cover();
    void unscrew(std::size_t bolt);
    void change_frame(float);
    void put_screwdriver_back();
    void leave_cover_cut();
    void leave_partition_off();

    // computer.cpp
    void accept_password();
    void press_enter();
    void finish_computer();

    // bags.cpp
    void turn_bag_wheel(Vec2 at);
    void turn_black_number(Vec2 at);
    void try_bag_lock();
    void take_bag_item();
    void take_last_bag();
    void try_last_bag_lock();
    void take_last_bag_item();
    void collect(std::size_t evidence);

    // drags.cpp
    void touch_moved(Vec2 at) override;
    void touch_ended(Vec2 at) override;
    void touch_cancelled() override;
    void drop();

    // restore.cpp
    void check_userdefault(float);
    void restore_pieces();
    void restore_computer_and_bags();

    // scanner.cpp
    void start_scanner();
    void scan(float);
    void tap_scanner(Vec2 at);
    void scaning_view(float);
    void scane_sound(float);
    void currect_sound(float);
    void move_next(float);

    Sprite* background_ = nullptr;
    case1::room3::Panel panel_{"main-pnl_%d.png"};
    Sprite* backdrop_ = nullptr;
    Sprite* close_button_ = nullptr;
    Sprite* help_button_ = nullptr;
    CloseUps<CloseUp> close_ups_;
    std::map<CloseUp, Sprite*> pictures_;

    Sprite* room_cutter_ = nullptr;
    Sprite* close_up_cutter_ = nullptr;
    Sprite* screwdriver_ = nullptr;
    Sprite* map_book_ = nullptr;
    Sprite* window_ = nullptr;
    Sprite* seen_on_t_shirt_ = nullptr;
    Sprite* seen_on_map_book_ = nullptr;
    Sprite* floor_piece_ = nullptr;
    Sprite* window_piece_ = nullptr;

    Sprite* key_zone_ = nullptr;
    Sprite* clock_zone_ = nullptr;
    Sprite* t_shirt_zone_ = nullptr;
    Sprite* photo_zone_ = nullptr;
    case1::room3::Opener bag_opener_;
    case1::room3::Opener computer_opener_;
    case1::room3::Opener last_bag_opener_;

    case1::room3::Pipes pipes_;
    case1::room3::Clock clock_;
    std::optional<case1::room3::Photo> photo_;
    case1::room3::Computer computer_;
    case1::room3::Bag bag_;
    case1::room3::LastBag last_bag_;
    case1::room3::Evidence evidence_;
    case1::room3::Scanner scanner_;

    Drag drag_ = Drag::None;
    Icon held_piece_ = Icon::ClockPiece;
};

}  // namespace quill
