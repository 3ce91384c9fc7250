#pragma once

#include <filesystem>

#include "engine/application.h"
#include "engine/backend/activity.h"
#include "platform/sdl/quit_question.h"

namespace quill {

struct DesktopOptions {
    std::filesystem::path assets;
    std::filesystem::path save = {};  ///< none: a file in the user's data folder
    bool log = false;
    QuitQuestion* quit_question = nullptr;  ///< none: the activity has a dialog of its own
};

/// Plays the game in a window until it is closed. Returns the exit status, having said what went wrong, if anything.
int run_in_window(Application& application, Activity& activity, const DesktopOptions& options);

}  // namespace quill
