#pragma once

#include "engine/backend/canvas.h"
#include "platform/sdl/texture_cache.h"

namespace quill {

using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Draws on the renderer's current target, one pixel to a design unit.
class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, SdlAssets& assets, Size size);

    /// A texture that a whole frame can be drawn on.
    [[nodiscard]] Texture new_sheet() const;

    void fill(const Rect& area, Color color) override;
    void draw(const Picture& picture, const Rect& part, const Affine& to_screen, Color tint) override;
    void write(const Font& font, const std::string& text, const Affine& to_screen, Color color) override;
    void draw_cuttings(const std::function<void()>& paint, std::span<const Cutting> cuttings) override;

private:
    void copy(const TextureCache::Entry& source, const Rect& part, const Affine& to_screen, Color tint);

    SDL_Renderer* renderer_;
    SdlAssets& assets_;
    Size size_;
    bool smooths_turns_;
    TextureCache textures_;
    Texture spare_sheet_;
};

}  // namespace quill
