/*
 * Opens the game's window, picks a renderer for it and shows the frames. open_view() tries an
 * accelerated renderer and falls back to a software one; show_frame() paints on a sheet of the
 * design size and stretches it over the window, and design_point() takes window positions back
 * into the design. The canvas and the sheet are made with the first frame and again after
 * forget_textures(), and both have to go before the renderer does.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <stdexcept>

namespace quill {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"en", Language::English}, {"ar", Language::Arabic},  {"zh", Language::Chinese},  {"fr", Language::French},
    {"de", Language::German},  {"it", Language::Italian}, {"ja", Language::Japanese}, {"ko", Language::Korean},
    {"ru", Language::Russian}, {"es", Language::Spanish},
};

[[noreturn]] void cannot_open(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

/// Smaller, in the same shape, on a display that has no room for the full size and a title bar.
float opening_scale() {
    constexpr float kShareOfDisplay = 0.94f;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h >= kHeight) return 1;
    // With 600 usable rows this is 0.94 * 600 / 768, about 0.73, and the window opens at about 752
    // by 564.
    return kShareOfDisplay * static_cast<float>(room.h) / kHeight;
}

/// A machine without a GPU may still offer OpenGL, emulated at several times the cost of drawing in software.
bool gpu_is_emulated() {
    // Has to be asked after the renderer is made, since that is what makes a context current.
    // Without one, OpenGL is not in use and the answer is no.
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto get_string = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

}  // namespace

SdlWindow::SdlWindow(SdlAssets& assets) : assets_(assets) {
    // The first finger on a touch screen arrives as the left mouse button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front counts in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) cannot_open(SDL_GetError());

    // Left to itself, SDL would rather play where nobody can see than fail.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // Undone by hand, since the destructor does not run when the constructor throws.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        cannot_open("there is no display");
    }
}

SdlWindow::~SdlWindow() {
    // From the inside out: the textures belong to the renderer, and the renderer to the window.
    // Left to the members, this would happen only after the video system has shut down.
    forget_textures();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::set_context_attributes(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

void SdlWindow::open_view(const std::string& title) {
    create_window(title, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A renderer that the user has asked for by name is kept.
    if (!renderer_ || (gpu_is_emulated() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER))) {
        // Otherwise SDL might show the software renderer's pixels through the same emulated
        // OpenGL.
        if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        create_window(title, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) cannot_open(SDL_GetError());
    // Shown only now, so that a first window that was given up is never seen.
    SDL_ShowWindow(window_.get());
    set_text_input(false);
}

void SdlWindow::create_window(const std::string& title, Uint32 renderer_kind) {
    const float scale = opening_scale();
    renderer_.reset();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale),
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Stays empty if either step fails, which is what open_view() checks. The sheets need a
    // renderer that can draw on textures.
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, renderer_kind | SDL_RENDERER_TARGETTEXTURE));
}

Size SdlWindow::view_size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // At least 1 each way, since design_point() divides by it.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void SdlWindow::set_text_input(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

Language SdlWindow::language() const {
    const Handle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    if (!preferred || !preferred->language) return Language::English;
    // Only the first preference is looked at, so one that is not in the table gives Other even if
    // English comes next.
    for (const auto& [code, language] : kLanguages) {
        if (code == preferred->language) return language;
    }
    return Language::Other;
}

void SdlWindow::show_frame(Size design, const std::function<void(Canvas&)>& paint) {
    if (!canvas_) {
        // The design size is fixed here; the canvas keeps it until forget_textures().
        frame_ = canvas_.emplace(renderer_.get(), assets_, design).new_sheet();
        SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    paint(*canvas_);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

Vec2 SdlWindow::design_point(int x, int y, Size design) const {
    const Size view = view_size();
    // In a window of 512 by 384 with a design of 1024 by 768, the point (128, 96) becomes (256,
    // 576).
    return {static_cast<float>(x) / view.width * design.width,
            (1 - static_cast<float>(y) / view.height) * design.height};
}

void SdlWindow::forget_textures() {
    frame_.reset();
    canvas_.reset();
}

}  // namespace quill
