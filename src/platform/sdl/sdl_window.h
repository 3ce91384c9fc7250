#pragma once

#include <optional>

#include "engine/backend/device.h"
#include "platform/sdl/sdl_canvas.h"

namespace quill {

/// A resizable window. Frames are drawn at the design size and then stretched to fit it.
class SdlWindow final : public Device {
public:
    /// Throws if there is no display.
    explicit SdlWindow(SdlAssets& assets);
    ~SdlWindow() override;

    void set_context_attributes(const ContextAttributes& attributes) override;
    [[nodiscard]] bool has_view() const override { return window_ != nullptr; }
    /// Throws if it cannot.
    void open_view(const std::string& title) override;
    [[nodiscard]] Size view_size() const override;
    void set_text_input(bool on) override;
    [[nodiscard]] Language language() const override;

    void show_frame(Size design, const std::function<void(Canvas&)>& paint);
    /// From a pixel of the window, counted from its top left, into a design space of that size.
    [[nodiscard]] Vec2 design_point(int x, int y, Size design) const;
    /// After the graphics driver has lost them.
    void forget_textures();

private:
    void create_window(const std::string& title, Uint32 renderer_kind);

    SdlAssets& assets_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    std::optional<SdlCanvas> canvas_;
    Texture frame_;
};

}  // namespace quill
