#pragma once

#include "engine/store.h"

namespace quill {

class Tovi_setting_panel;

/// What a tap on the second case's point does.
enum class RateGate { AskToRate = 1, Open = 2 };

// What the menus remember for as long as the application runs. None of it is stored.

/// The settings panel's sound switch.
inline bool Music = true;
/// The language button pressed last, from 0.
inline int LanguageID = 0;
inline RateGate get_rateus_item = RateGate::AskToRate;
/// The store, as the rate gate reaches it.
inline Store* chack_lock = nullptr;
/// The settings panel of the title screen built last.
inline Tovi_setting_panel* tovi_setting_panel = nullptr;

}  // namespace quill
