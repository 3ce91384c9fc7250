#pragma once

#include "case1/room1/items.h"
#include "common/investigation/code_box.h"
#include "common/investigation/dust_sweep.h"
#include "common/investigation/wheel_lock.h"

// The things of the study that have a state of their own. Their pictures lie between one another in the drawing order,
// so it is layout.cpp that adds them.

namespace quill::case1::room1 {

/// Holds the key, behind three digit wheels.
struct SmallLocker {
    Sprite* body = nullptr;
    Sprite* shut_door = nullptr;
    Sprite* open_door = nullptr;
    WheelLock lock;
    Item key;
    bool is_open = false;

    void show() const;
    void hide() const;
    void try_combination();
};

/// Holds the wallet, and opens to the key.
struct Safe {
    Sprite* in_room = nullptr;
    Sprite* door = nullptr;
    Sprite* keyhole = nullptr;
    Item wallet;

    /// True if the dragged key has reached the keyhole and turns in it.
    bool unlock_with(Sprite* key) const;
    void leave_open() const;
};

/// The open book, whose page shows the phone's code under the card.
struct CodeBook {
    Sprite* covers = nullptr;
    Sprite* page = nullptr;
    Sprite* code = nullptr;
    bool is_revealed = false;

    void show() const;
    void hide() const;
    /// True if the dragged card has reached the page and stays on it.
    bool reveal_with(Sprite* card) const;
};

/// The victim's phone, with a message behind its lock screen.
struct PhoneScreen {
    enum class State { Locked, Unlocked, Read };

    Sprite* screen = nullptr;
    std::array<Sprite*, 3> lock_screen{};
    Sprite* message = nullptr;
    std::optional<CodeBox> code_box;
    State state = State::Locked;

    void show();
    void hide();
    void unlock();
    void swap_lock_for_message() const;
    void open_message();
};

/// Hides the torn map under its rubbish.
struct Dustbin {
    Sprite* in_room = nullptr;
    DustSweep rubbish;
    Item map;

    /// With all of the rubbish back: a sweep begun and left starts over.
    void show();
    void hide() const;
};

}  // namespace quill::case1::room1
