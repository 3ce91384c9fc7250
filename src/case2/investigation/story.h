#pragma once

#include "common/progress.h"

namespace quill::case2 {

/// What the player has done in the hotel. The values are the indices of the flags in the store.
enum class Step {
    BeltTaken = 3,
    HookahItemTaken,
    WatchTaken,
    MufflerTaken,
    FirstScrapTaken,
    InStudy,
    BraceletTaken,
    GogglesTaken,
    DrawerScrapTaken,
    DrawerItemTaken,
    InLounge = 14,
    BoxScrapTaken,
    KeyTaken,
    PhotoTaken,
    BinScrapTaken,
    BinCornerTaken,
    PenDriveTaken,
    InDressingRoom,
    HatItemTaken,
    PhoneTaken,
    DressScrapTaken,
    PocketItemTaken,
    BackInStudy,
    FirstScrapPlaced,  ///< and the five after it, one for each slot of the board
    NoteTaken = 33,
    LaptopUnlocked,
    PenDrivePlugged,
    FolderOpened,
    SuspectChosen,
    FirstEvidenceMatched,  ///< and the nine after it, in the order of kMatches
};

inline constexpr StepFlags<Step> kSteps{2};

/// The step or icon that many after the first of a run.
template <class Numbered>
constexpr Numbered nth(Numbered first, std::size_t n) {
    return static_cast<Numbered>(static_cast<int>(first) + static_cast<int>(n));
}

/// The values are the numbers of the icons' pictures.
enum class Icon {
    LockerPhoto = 1,  ///< never shown: the photo itself stands in the panel
    DrawerItem,
    PocketItem,
    Key,
    BinScrap,
    BinCorner,
    FirstScrap,
    BoxScrap,
    DressScrap,
    DrawerScrap,
    PenDrive,
    Belt,
    HookahItem,
    Watch,
    Muffler,
    Bracelet,
    Goggles,
    HatItem,
    Phone,
};

/// Of several that are asked for at once, the first opens.
enum class CloseUp {
    Belt,
    Hookah,
    Watch,
    Muffler,
    Bracelet,
    Goggles,
    FirstScrap,
    Laptop,
    FirstDrawer,
    SecondDrawer,
    LoungeDrawer,
    Box,
    Locker,
    Dustbin,
    Dress,
    Phone,
    Hat,
    DressPart,
    Board,
    /// Opens over the lounge drawer's close-up, never by itself.
    DrawerInside,
};

/// Where the next arrow leads, once it is offered.
enum class Way { Nowhere, ToStudy, ToLounge, ToDressingRoom };

}  // namespace quill::case2
