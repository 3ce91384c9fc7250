/*
 * Sends both Home and the back key through check_userdefaul(), which asks for the scene in
 * progress only when leaving.
 */
#include "shell/help/help_screen.h"

#include "common/progress.h"

namespace quill {

LevelScreen_Help::LevelScreen_Help() : BookShelf(window_habits(TouchSpace::WindowLessBanner)) {}

void LevelScreen_Help::back_key() {
    debug_log("You pressed back button");
    check_userdefaul();
}

void LevelScreen_Help::check_userdefaul() {
    go_to(scene_in_progress(), radial_wipe(1));
}

}  // namespace quill
