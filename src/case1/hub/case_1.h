#pragma once

#include "common/case_screen.h"
#include "common/cut_scene.h"

namespace quill {

/// The street between the rooms of case 1. It plays the intro on the first visit and a short stage after each room,
/// and each ends in an arrow that leads on.
class case_1 final : public CaseScreen {
public:
    // Spare steps, which no stage uses.
    void talk_2(float);
    void soundstop(float);
    void show_arrow(float) {}

private:
    static constexpr float kCarOffLeft = -278;
    static constexpr float kCarAtKerb = 222;
    static constexpr float kCarOffRight = 1272;
    static constexpr Vec2 kVictimsDoor{297, 225};

    void set_up() override;
    void touch_began(Vec2 at) override;
    void enter();

    // stages.cpp
    void add_police(float car_x);
    Sprite* add_right_arrow();
    void add_late_arrow(std::string_view picture, Vec2 at, float delay);
    void leave_victims_house();
    void reach_torvanes_house();
    void leave_torvanes_house();
    void talk(float);
    void drive_off();
    void step_4(float);
    void last_delay(float);

    // intro.cpp
    void start_intro();
    void plane_view(float);
    void retun_into_plane(float);
    void delay(float);
    void delay_2(float);
    void plane_land(float);
    void move_crime_house(float);
    void agent_talk_message(float);

    Sprite* background_ = nullptr;
    Sprite* agent_ = nullptr;
    PoliceCar car_;
    Sprite* officer_ = nullptr;
    /// Takes taps even while it is hidden, so a player who knows the place can skip the wait.
    Sprite* enter_arrow_ = nullptr;
    Sprite* right_arrow_ = nullptr;
    Sprite* message_ = nullptr;

    struct {
        Sprite* title = nullptr;
        std::array<Sprite*, 2> clouds{};
        Sprite* shadow = nullptr;
        Sprite* plane = nullptr;
        Sprite* phone = nullptr;
        Sprite* ringing = nullptr;
        Sprite* caller_bubble = nullptr;
        Sprite* officer_bubble = nullptr;
        bool landed = false;
    } intro_;
};

}  // namespace quill
