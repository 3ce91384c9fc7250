#pragma once

#include "case1/room2/hidden_objects.h"
#include "common/case_screen.h"
#include "common/investigation/level_complete_popup.h"

namespace quill {

namespace case1::room2 {

enum class Step { ScrewdriverTaken = 12, PhotoPieceTaken = 14, SearchOpened = 15 };

/// Something lying in the store room. Once taken it stays in the panel, as its own icon.
struct Find {
    Step step;
    Vec2 slot;
    float scale_in_panel;
    Sprite* sprite = nullptr;
    bool taken = false;
};

}  // namespace case1::room2

/// Room 2 of case 1: the store room, where a search of the clutter turns up the killer's address. Once room 3 is done,
/// this screen plays the arrest instead.
class case_1_investigation_2 final : public CaseScreen {
public:
    case_1_investigation_2() : CaseScreen({.touch_log = TouchLog::Labelled, .scale_log = ScaleLog::Korvit}) {}

private:
    using Find = case1::room2::Find;
    using Step = case1::room2::Step;

    void set_up() override;
    void touch_began(Vec2 at) override;
    void touch_ended(Vec2 at) override;

    // store_room.cpp
    void add_store_room();
    void check_userdefault(float);
    /// True when the tap opened the search, which is then all that it does.
    bool tap_store_room(Vec2 at);
    void take(Find& find);
    void open_search();
    void show_search();
    void read_address();
    void take_address();
    void talk_msg(float);
    void leave_with_address();

    // arrest.cpp
    void start_arrest();
    void talk_2(float);
    void delay(float);
    void delay_2(float);
    void finished(float);
    void end(float);
    void say(std::string_view picture, Vec2 at, std::string_view voice, float seconds);

    bool plays_arrest_ = false;
    LevelCompletePopup* level_complete_ = nullptr;
    Sprite* help_button_ = nullptr;
    Sprite* background_ = nullptr;

    Find screwdriver_{.step = Step::ScrewdriverTaken, .slot = {167, 42}, .scale_in_panel = 0.7f};
    Find photo_piece_{.step = Step::PhotoPieceTaken, .slot = {496, 38}, .scale_in_panel = 1};
    Sprite* up_arrow_ = nullptr;
    Sprite* clutter_ = nullptr;
    case1::room2::HiddenObjects hidden_objects_;
    struct {
        Sprite* in_room = nullptr;
        Sprite* close_up = nullptr;
        Sprite* icon = nullptr;
        Sprite* message = nullptr;
    } address_;
    Sprite* right_arrow_ = nullptr;

    struct {
        Sprite* wife = nullptr;
        Sprite* criminal = nullptr;
        Sprite* officer = nullptr;
        Sprite* handcuffs = nullptr;
        Sprite* bubble = nullptr;
    } arrest_;
};

}  // namespace quill
