/*
 * Pairs each screen or layer class with the route number and the name that lead to it. A row keeps
 * a pointer to a create_scene function and not an object, so nothing is built until that function
 * is called. The table is a compile-time constant, handed out as a read-only span.
 */
#include "shell/scene_table.h"

#include "case1/hub/case_1.h"
#include "case1/room1/case_1_investigation.h"
#include "case1/room2/case_1_investigation_2.h"
#include "case1/room3/case_1_investigation_3.h"
#include "case2/intro/case_2.h"
#include "case2/investigation/case_2_investigation.h"
#include "case3/case_3.h"
#include "case3/investigation/case_3_investigation.h"
#include "common/routes.h"
#include "shell/help/book.h"
#include "shell/help/guide_screen.h"
#include "shell/help/help_screen.h"
#include "shell/loading_screen.h"
#include "shell/map/case_map.h"
#include "shell/map/coming_soon.h"
#include "shell/map/rate_popup.h"
#include "shell/more_games_screen.h"
#include "shell/title/language_popup.h"
#include "shell/title/settings_panel.h"
#include "shell/title/title_screen.h"

namespace quill {
namespace {

// T can't be deduced, so each row has to spell out its class. The compiler checks the class and
// the route, but the name is plain text that it compares with neither.
template <class T>
constexpr SceneEntry row(Route route, std::string_view name) {
    return {static_cast<int>(route), name, create_scene<T>};
}

// Loading_Screen starts the game by its place here, so new rows belong below it. The names matter
// too: tests open scenes by them and compare the current scene with them.
constexpr SceneEntry kScenes[] = {
    row<Loading_Screen>(Route::Loading, "Loading_Screen"),
    row<Mainscreen>(Route::Title, "Mainscreen"),
    row<LevelScreen>(Route::CaseMap, "LevelScreen"),
    row<LevelScreen_2>(Route::ComingSoon, "LevelScreen_2"),
    row<LevelScreen_Help>(Route::Help, "LevelScreen_Help"),
    row<level_1>(Route::Book1, "level_1"),
    row<level_2>(Route::Book2, "level_2"),
    row<level_3>(Route::Book3, "level_3"),
    row<case_1>(Route::Case1Hub, "case_1"),
    row<case_1_investigation>(Route::Case1Room1, "case_1_investigation"),
    row<case_1_investigation_2>(Route::Case1Room2, "case_1_investigation_2"),
    row<case_1_investigation_3>(Route::Case1Room3, "case_1_investigation_3"),
    row<case_2>(Route::Case2Intro, "case_2"),
    row<case_2_investigation>(Route::Case2Investigation, "case_2_investigation"),
    row<case_3>(Route::Case3Intro, "case_3"),
    row<case_3_investigation>(Route::Case3Investigation, "case_3_investigation"),
    row<GamesLink_Screen>(Route::MoreGames, "GamesLink_Screen"),
    row<LevelScreen_Guide>(Route::Guide, "LevelScreen_Guide"),
    row<Rate_Us_Popup_screen>(Route::RatePopup, "Rate_Us_Popup_screen"),
    row<Tovi_setting_panel>(Route::SettingsPanel, "Tovi_setting_panel"),
    row<LanguageSelection>(Route::LanguagePopup, "LanguageSelection"),
};

}  // namespace

std::span<const SceneEntry> scene_table() {
    // The array has static storage, so the span stays valid for the whole run.
    return kScenes;
}

}  // namespace quill
