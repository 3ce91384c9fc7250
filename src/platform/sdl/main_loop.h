#pragma once

#include "engine/application.h"
#include "platform/sdl/sdl_window.h"

namespace quill {

/// Feeds the running engine with the window's events and with time, and draws it.
class MainLoop {
public:
    MainLoop(SdlWindow& window, Application& application) : window_(window), application_(application) {}

    /// Until the window is closed or the game ends itself.
    void run();
    void handle(const SDL_Event& event);

private:
    void handle_window(const SDL_WindowEvent& event);
    void handle_key(const SDL_KeyboardEvent& event);
    [[nodiscard]] Vec2 point(int x, int y) const;

    SdlWindow& window_;
    Application& application_;
    bool back_key_down_ = false;
};

}  // namespace quill
