#pragma once

#include "common/progress.h"

namespace quill::case3 {

/// What the player has done. The values are the indices of the flags in the store.
enum class Step {
    CarKeyTaken = 2,
    CardTaken,
    KnifeTaken,
    AddressFound,
    AtVictimsHouse,
    PotMoved,
    HouseKeyTaken,
    HouseUnlocked,
    MessageRead,
    InParking,
    CarUnlocked,
    BackDoorOpened = 14,
    ParcelTaken,
    AtStationer,
    OpenerTaken,
    ParcelOpened,
    AtTable,
    PhoneTaken,
    GlassTaken,
    PhoneUnlocked,
    MurdererLocated,
    AtCinema,
    MurderersPhoneTaken,
    LicenceTaken,
    LicenceRead,
};

inline constexpr StepFlags<Step> kSteps{3};

/// The values are the numbers of the icons' pictures.
enum class Icon { Licence = 1, Parcel, Knife, Card, HouseKey, CarKey, Opener, Phone, MurderersPhone, Glass };

/// Of several that are asked for at once, the first opens.
enum class CloseUp { Card, Map, Computer, Parcel, Phone, MurderersPhone, Licence };

}  // namespace quill::case3
