#pragma once

#include <array>

#include "common/investigation/dust_sweep.h"
#include "common/sprites.h"

// What stands in each room of the hotel, and the close-ups that open from it. All rooms are on the screen at once,
// those where the player is not scaled out.

namespace quill::case2 {

/// The first room, where the case starts.
struct Bedroom {
    Sprite* belt = nullptr;
    Sprite* hookah = nullptr;
    Sprite* watch = nullptr;
    Sprite* muffler = nullptr;
    Sprite* scrap = nullptr;
};

/// The room with the laptop, where the case ends.
struct Study {
    Sprite* bracelet = nullptr;
    Sprite* goggles = nullptr;
    Sprite* laptop = nullptr;  ///< the one on the desk; the close-up has its own
    Sprite* laptop_button = nullptr;
    Sprite* first_drawer = nullptr;  ///< tap zones over the painted drawers
    Sprite* second_drawer = nullptr;
    /// Seen in the drawers' close-ups: the picture of what lies there, and an unseen hit area for taking it.
    Sprite* scrap_in_drawer = nullptr;
    Sprite* item_in_drawer = nullptr;
    Sprite* scrap_to_take = nullptr;
    Sprite* item_to_take = nullptr;
    /// Once the player has gone on to the lounge, coming back shows none of what was taken here.
    bool left = false;
};

struct Lounge {
    Sprite* box = nullptr;
    Sprite* wall_picture = nullptr;  ///< hides the locker
    Sprite* drawer = nullptr;        ///< tap zone
    Sprite* drawer_front = nullptr;  ///< tap zone, in the drawer's close-up
    Sprite* open_drawer = nullptr;
    Sprite* key = nullptr;
    Sprite* dustbin = nullptr;
    // Under the rubbish in the dustbin.
    Sprite* bin_scrap = nullptr;
    Sprite* bin_corner = nullptr;
    Sprite* pen_drive = nullptr;
    DustSweep rubbish;
    bool rubbish_cleared = false;
};

struct DressingRoom {
    Sprite* phone = nullptr;
    Sprite* hat = nullptr;
    Sprite* dress_part = nullptr;
    Sprite* dress = nullptr;
    /// In the dress's close-up, numbered as their pictures; the third is the pocket item under the others.
    std::array<Sprite*, 5> dress_pieces{};
    Sprite* hanger = nullptr;
};

/// What ends the case: the arrest pictures, made only when it comes to that.
struct Arrest {
    Sprite* bars = nullptr;
    Sprite* handcuff = nullptr;
    Sprite* message = nullptr;
};

}  // namespace quill::case2
