#pragma once

#include "common/investigation/item_panel.h"
#include "common/progress.h"

// The story of the victim's study: the small locker holds the key to the safe, the safe a wallet, the wallet a card
// that reveals the phone's code in the book, and the message on the phone points to the map in the dustbin.

namespace quill::case1::room1 {

enum class Step {
    PhoneTaken = 1,
    BookTaken,
    LockerTaken,
    CigaretteTaken,
    WalletTaken,
    KeyTaken,
    CardTaken,
    CodeRevealed,
    PhoneUnlocked,
    MessageRead,
    KeyTurned,
};
inline constexpr StepFlags<Step> kSteps{1};

enum class Icon {
    Wallet = 1,
    Key = 2,
    Book = 3,
    Locker = 4,
    Phone = 6,
    Card = 7,
    Cigarette = 13,
    FirstMapPiece = 25,
    LastMapPiece = 29,
};
using Panel = ItemPanel<Icon>;

/// Opened by a tap in the room.
enum class CloseUp { Phone, Cigarette, Shelf, Number, Safe, Dustbin };
/// Opened by a tap on an icon.
enum class Detail { Phone, Book, Locker, Wallet };

}  // namespace quill::case1::room1
