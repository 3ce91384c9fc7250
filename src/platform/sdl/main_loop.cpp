/*
 * Runs the game on the calling thread: each round handles the waiting events, takes the steps that
 * are due, draws one frame and sleeps. Events go to the director, the application or the input,
 * with mouse positions first converted to design coordinates. While the quit question is open,
 * presses of the left button, Enter and Back go to it instead of the game.
 */
#include "platform/sdl/main_loop.h"

#include <thread>

#include "engine/engine.h"
#include "platform/sdl/step_pacer.h"

namespace quill {

void MainLoop::run() {
    StepPacer pacer(StepPacer::Clock::now());
    while (!director().has_ended()) {
        // A paused game blocks here instead of spinning, until an event resumes or ends it.
        SDL_Event event;
        while (director().is_paused() && !director().has_ended() && SDL_WaitEvent(&event) != 0) handle(event);
        while (SDL_PollEvent(&event) != 0) handle(event);

        // The steps due can be none or several, so game time follows the clock and not the frame
        // rate.
        for (int steps = pacer.steps_due(StepPacer::Clock::now()); steps > 0; --steps) director().step();
        window_.show_frame(director().window_size(), [this](Canvas& canvas) {
            director().draw(canvas);
            // Drawn after the game, so that it lies on top.
            if (question_) question_->draw(canvas);
        });

        // Where vsync has not already taken the time.
        const auto frame_after_step = std::chrono::duration<double>(director().frame_interval() - kStepSeconds);
        // If a frame lasts two steps, this wakes one step later than the pacer's next step; if it
        // lasts one, exactly at that step.
        std::this_thread::sleep_until(pacer.next_step() +
                                      std::chrono::duration_cast<StepPacer::Clock::duration>(frame_after_step));
    }
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_WINDOWEVENT:
            return handle_window(event.window);
        case SDL_RENDER_DEVICE_RESET:
            // A device reset loses the textures' contents, so the cached ones cannot be used
            // again.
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
            // Minimizing and hiding may both be announced for one change; the pause test lets only
            // the first through, and likewise on the way back.
            if (!director().is_paused()) application_.enter_background();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (director().is_paused()) application_.enter_foreground();
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, so a touch in progress is not left waiting for
            // it.
            return input().touch_cancelled();
        default:
            return;
    }
}

void MainLoop::handle_button(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = point(event.x, event.y);
    // Releases reach the game even while the question is open, so a touch begun before it opened
    // still ends.
    if (event.type == SDL_MOUSEBUTTONUP) return input().touch_ended(at);
    is_asking() ? question_->click(at) : input().touch_began(at);
}

void MainLoop::handle_key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    // Back acts on release, which a held key does not repeat; Enter and Backspace act on the
    // press.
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
