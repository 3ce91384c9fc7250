#pragma once

#include "engine/sprite.h"

// What stands in each place. All places are on the screen at once, those where the player is not scaled out.

namespace quill::case3 {

struct MurderScene {
    static constexpr int kClues = 3;

    Sprite* blood = nullptr;
    Sprite* body = nullptr;
    Sprite* knife = nullptr;
    Sprite* card = nullptr;
    Sprite* pocket = nullptr;
    Sprite* car_key = nullptr;
    int clues_taken = 0;
    /// The card can be examined once all the clues are in. It is offered only once.
    bool card_offered = false;
};

struct VictimsHouse {
    static constexpr Vec2 kPotPushedAside{327, 476};

    Sprite* key = nullptr;
    Sprite* flower_pot = nullptr;
    Sprite* door_zone = nullptr;
    Sprite* computer_zone = nullptr;
};

struct Parking {
    Sprite* car = nullptr;
    Sprite* front_door = nullptr;
    Sprite* back_door = nullptr;
    Sprite* parcel = nullptr;
    Sprite* front_door_zone = nullptr;
    Sprite* back_door_zone = nullptr;
};

struct Stationer {
    Sprite* opener = nullptr;
};

struct Restaurant {
    Sprite* phone = nullptr;
    Sprite* glass = nullptr;
};

struct Cinema {
    Sprite* phone = nullptr;  ///< the murderer's
    /// Seen only in the phone's close-up.
    Sprite* licence = nullptr;
    bool licence_taken = false;
};

struct Finale {
    Sprite* arrest = nullptr;
    Sprite* murderer = nullptr;
    Sprite* bars = nullptr;
};

}  // namespace quill::case3
