#include "platform/desktop/desktop_activity.h"

#include <SDL.h>

#include "engine/engine.h"

namespace quill {
namespace {

void ask_whether_to_quit() {
    enum Answer { Stay, Quit };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Stay, "Keep playing"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Quit, "Quit"},
    };
    const SDL_MessageBoxData question{
        .flags = SDL_MESSAGEBOX_INFORMATION,
        .window = SDL_GetKeyboardFocus(),
        .title = "Quit Quillmora?",
        .message = "Do you want to leave the game?",
        .numbuttons = static_cast<int>(std::size(buttons)),
        .buttons = buttons,
    };
    int answer = Stay;
    if (SDL_ShowMessageBox(&question, &answer) != 0) report_problem("cannot ask whether to quit; close the window");
    if (answer == Quit) director().end();
}

}  // namespace

bool DesktopActivity::call(JavaMethod method) {
    if (method.name != std::string_view("extiDialog")) return false;
    ask_whether_to_quit();
    return true;
}

std::optional<float> DesktopActivity::call_for_float(JavaMethod method) {
    if (method.name != std::string_view("getScaleLevel")) return std::nullopt;
    return banner_;
}

}  // namespace quill
