#pragma once

#include <array>

#include "common/case_screen.h"
#include "common/cut_scene.h"

namespace quill {

/// The intro of the second case: the station calls, the police drive to the Hotel Comodor, and the clerk at its
/// counter has left a note that leads to room 12. Once the player has reached the counter, coming back opens there.
class case_2 final : public CaseScreen {
private:
    void set_up() override;
    void touch_began(Vec2 at) override;
    void go_in();
    void read_note();

    // phone_call.cpp
    /// The bubbles, the police car, the officer and the hotel's name, none of them in view yet.
    void add_cast();
    void start_phone_call();
    void phone_delay(float);
    void talk_1(float);
    void talk_2(float);
    void talk_3(float);
    void talk_4(float);
    void talk_5(float);
    void goto_hotel(float);

    // hotel.cpp
    void into_hotel(float);
    void end(float);
    void move(float);

    Sprite* background_ = nullptr;
    Sprite* mobile_ = nullptr;
    Sprite* mobile_signal_ = nullptr;
    Sprite* computer_signal_ = nullptr;
    std::array<Sprite*, 5> bubbles_{};
    PoliceCar car_;
    Sprite* officer_ = nullptr;
    Sprite* hotel_name_ = nullptr;
    /// Armed when the car sets off, but only seen, and in reach of input, once it has arrived.
    Sprite* arrow_ = nullptr;
    Sprite* counter_note_ = nullptr;
    Sprite* note_popup_ = nullptr;
    /// Out of reach until the counter.
    Sprite* help_button_ = nullptr;
};

}  // namespace quill
