#pragma once

#include "engine/application.h"
#include "platform/sdl/quit_question.h"
#include "platform/sdl/sdl_window.h"

namespace quill {

/// Feeds the running engine with the window's events and with time, and draws it.
class MainLoop {
public:
    MainLoop(SdlWindow& window, Application& application, QuitQuestion* question)
        : window_(window), application_(application), question_(question) {}

    /// Until the window is closed or the game ends itself.
    void run();
    void handle(const SDL_Event& event);

private:
    void handle_window(const SDL_WindowEvent& event);
    void handle_button(const SDL_MouseButtonEvent& event);
    void handle_key(const SDL_KeyboardEvent& event);
    [[nodiscard]] Vec2 point(int x, int y) const;
    [[nodiscard]] bool is_asking() const { return question_ && question_->is_open(); }

    SdlWindow& window_;
    Application& application_;
    QuitQuestion* question_;
};

}  // namespace quill
