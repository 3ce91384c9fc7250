#pragma once

#include "common/investigation/item_panel.h"
#include "common/progress.h"

// The story of Torvane's house: the cutter frees the key, the key opens the clock, and the photo pieces from all over
// the room give the password of the computer. The computer gives the code of the bag, the bag a blade and the code of
// the last bag, whose evidence goes through the x-ray scanner.

namespace quill::case1::room3 {

/// The values are the indices of the flags in the store.
enum class Step {
    CutterTaken = 16,
    MapBookPieceTaken,
    TShirtPieceTaken,
    FloorPieceTaken,
    WindowPieceTaken,
    KeyTaken,
    ClockPieceTaken,
    ClockOpened,
    PhotoComplete,
    ClockPiecePlaced,
    WindowPiecePlaced,
    MapBookPiecePlaced,
    FloorPiecePlaced,
    TShirtPiecePlaced,
    BroughtPiecePlaced = 46,
    PasswordAccepted,
    ComputerFinished,
    BagOpened,
    BagItemTaken = 54,
    BladeTaken,
    CoverCut,
    PartitionOff,
    LastBagTaken,
    LastBagOpened,
};
inline constexpr StepFlags<Step> kSteps{1};

/// The values are the numbers of the icons' pictures.
enum class Icon {
    Address = 8,
    LastBag = 11,
    BagItem = 12,
    Cigarette = 13,
    FirstEvidence = 14,
    SecondEvidence,
    ThirdEvidence,
    ClockPiece = 17,
    WindowPiece,
    MapBookPiece,
    FloorPiece,
    TShirtPiece,
    BroughtPiece,
    Cutter,
    Key,
};
using Panel = ItemPanel<Icon>;

/// Of several that are asked for at once, the first opens.
enum class CloseUp {
    Cutter,
    MapBook,
    Window,
    TShirt,
    Pipes,
    Clock,
    Photo,
    Bag,
    Computer,
    LastBag,
    OpenedLastBag,
    Evidence,
};

}  // namespace quill::case1::room3
