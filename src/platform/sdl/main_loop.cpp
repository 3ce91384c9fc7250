#include "platform/sdl/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"

namespace quill {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration span_of(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

/// Time lost to anything longer is dropped, not caught up: the player did not see it pass.
constexpr double kLongestCatchUp = 0.25;

}  // namespace

void MainLoop::run() {
    Clock::time_point next_step = Clock::now();
    while (!director().has_ended()) {
        SDL_Event event;
        while (director().is_paused() && !director().has_ended() && SDL_WaitEvent(&event) != 0) handle(event);
        while (SDL_PollEvent(&event) != 0) handle(event);

        const Clock::time_point now = Clock::now();
        if (now - next_step > span_of(kLongestCatchUp)) next_step = now;
        for (; next_step <= now; next_step += span_of(kStepSeconds)) director().step();
        window_.show_frame(director().window_size(), [this](Canvas& canvas) {
            director().draw(canvas);
            if (question_) question_->draw(canvas);
        });

        // Where vsync has not already taken the time.
        std::this_thread::sleep_until(next_step + span_of(director().frame_interval() - kStepSeconds));
    }
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_WINDOWEVENT:
            return handle_window(event.window);
        case SDL_RENDER_DEVICE_RESET:
            return window_.forget_textures();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handle_button(event.button);
        case SDL_MOUSEMOTION:
            return input().touch_moved(point(event.motion.x, event.motion.y));
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handle_key(event.key);
        case SDL_TEXTINPUT:
            return input().text_typed(event.text.text);
        default:
            return;
    }
}

void MainLoop::handle_window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!director().is_paused()) application_.enter_background();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (director().is_paused()) application_.enter_foreground();
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return input().touch_cancelled();
        default:
            return;
    }
}

void MainLoop::handle_button(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = point(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONUP) return input().touch_ended(at);
    is_asking() ? question_->click(at) : input().touch_began(at);
}

void MainLoop::handle_key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    if (!down && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
        is_asking() ? question_->stay() : input().key_released(Key::Back);
    } else if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        is_asking() ? question_->quit() : input().enter_pressed();
    } else if (down && key == SDLK_BACKSPACE) {
        input().backspace_pressed();
    }
}

Vec2 MainLoop::point(int x, int y) const {
    return window_.design_point(x, y, director().window_size());
}

}  // namespace quill
