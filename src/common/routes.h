#pragma once

#include <stdexcept>

#include "engine/transition.h"

namespace quill {

/// Every screen of the game. shell/scene_table.cpp says which class each one is, so that no screen need know another.
enum class Route {
    Loading,
    Title,
    CaseMap,
    ComingSoon,
    Help,
    Book1,
    Book2,
    Book3,
    Case1Hub,
    Case1Room1,
    Case1Room2,
    Case1Room3,
    Case2Intro,
    Case2Investigation,
    Case3Intro,
    Case3Investigation,
    // Nothing in the game leads to these.
    MoreGames,
    Guide,
    RatePopup,
    SettingsPanel,
    LanguagePopup,
};

/// Thrown when a route leads to a screen that the game does not have yet, as while a case is still being built.
struct MissingScreen : std::logic_error {
    using logic_error::logic_error;
};

/// Builds the screen now, and changes to it after the current handler.
void go_to(Route route, const Transition& transition = {});

}  // namespace quill
