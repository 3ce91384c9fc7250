/*
 * Draws fills, pictures, text and shifted cuttings with an SDL renderer. Pictures and text take
 * the same path: a texture from the cache, decoded or rendered if it is not there yet, goes
 * through copy(), which places, turns and tints it. Heights come in counted from the bottom, and
 * pixels_of() turns them over for SDL, which counts from the top. Blending, tint and scaling are
 * kept on the shared texture, so copy() settles them at each use.
 */
#include "platform/sdl/sdl_canvas.h"

#include <numbers>

namespace quill {
namespace {

/// Room for the title screen with all its animations and the case map at once, as in the wipe between them.
constexpr std::size_t kTextureBudget = std::size_t{48} << 20U;

/// To whole pixels, counted from the top of something this tall.
SDL_Rect pixels_of(const Rect& area, float height) {
    // Halves go up on both sides of zero, so -0.5 to 0.5 is one pixel wide, where rounding away
    // from zero would make it two.
    const auto nearest = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    const int left = nearest(area.left);
    const int top = nearest(height - area.top);
    // Edges are rounded, not sizes, so neighbours meet: 0 to 10.5 and 10.5 to 21 become 11 and 10
    // pixels that share the edge at 11.
    return {left, top, nearest(area.right) - left, nearest(height - area.bottom) - top};
}

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SdlAssets& assets, Size size)
    : renderer_(renderer),
      assets_(assets),
      size_(size),
      smooths_turns_(!is_software(renderer)),
      textures_(renderer, kTextureBudget, [&assets](const std::string& key) { assets.forget_decoded(key); }),
      spare_sheet_(new_sheet()) {}

Texture SdlCanvas::new_sheet() const {
    return Texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                     static_cast<int>(size_.width), static_cast<int>(size_.height)));
}

void SdlCanvas::fill(const Rect& area, Color color) {
    const SDL_Rect pixels = pixels_of(area, size_.height);
    SDL_SetRenderDrawBlendMode(renderer_, color.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.red, color.green, color.blue, color.alpha);
    SDL_RenderFillRect(renderer_, &pixels);
}

void SdlCanvas::draw(const Picture& picture, const Rect& part, const Affine& to_screen, Color tint) {
    copy(textures_.get(picture.name, [&] { return assets_.decode(picture); }), part, to_screen, tint);
}

void SdlCanvas::write(const Font& font, const std::string& text, const Affine& to_screen, Color color) {
    // The colour is left out of the key, since the line is rendered in white and tinted as it is
    // copied.
    const std::string key = font.name + '\n' + std::to_string(font.size) + '\n' + text;
    const auto& line = textures_.get(key, [&] { return assets_.render(font, text); });
    copy(line, Rect::of({static_cast<float>(line.width), static_cast<float>(line.height)}), to_screen, color);
}

void SdlCanvas::draw_cuttings(const std::function<void()>& paint, std::span<const Cutting> cuttings) {
    // The caller may itself be drawing on a sheet, so its target is put back afterwards. There is
    // only one spare sheet, so paint must not call this method in turn.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, spare_sheet_.get());
    paint();
    SDL_SetRenderTarget(renderer_, target);

    for (const Cutting& cutting : cuttings) {
        const SDL_Rect from = pixels_of(cutting.area, size_.height);
        const SDL_Rect to{from.x + static_cast<int>(cutting.shift.x), from.y - static_cast<int>(cutting.shift.y),
                          from.w, from.h};
        if (SDL_RectEmpty(&from) == SDL_FALSE) SDL_RenderCopy(renderer_, spare_sheet_.get(), &from, &to);
    }
}

void SdlCanvas::copy(const TextureCache::Entry& source, const Rect& part, const Affine& to_screen, Color tint) {
    const Vec2 scale = to_screen.scale();
    const Vec2 half{part.width() / 2, part.height() / 2};
    // SDL turns a box about its centre, so the upright box is found first: a part of 100 by 50 at
    // scale 2, centred on (300, 200), spans 200 to 400 across and 150 to 250 in height.
    const Vec2 centre = to_screen.apply(half);
    const Vec2 reach{half.x * scale.x, half.y * scale.y};
    const SDL_Rect from = pixels_of(part, static_cast<float>(source.height));
    const SDL_Rect to =
        pixels_of({centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y}, size_.height);
    if (SDL_RectEmpty(&to) == SDL_TRUE) return;

    // SDL counts degrees clockwise, hence the minus: an x axis that points straight up gives -90.
    const double degrees = std::atan2(-to_screen.x_axis.y, to_screen.x_axis.x) * 180 / std::numbers::pi;
    SDL_Texture* texture = source.texture.get();
    const bool solid = source.opaque && tint.alpha == 255 && degrees == 0;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(texture, tint.alpha);
    // In software a smoothed turn costs five times a plain one, and swinging signs and spinning tyres move too fast for
    // anyone to see the difference.
    const SDL_ScaleMode scaling = smooths_turns_ || degrees == 0 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Starts as the wanted mode, so that a failed query changes nothing.
    SDL_ScaleMode before = scaling;
    SDL_GetTextureScaleMode(texture, &before);
    if (before != scaling) {
        SDL_RenderFlush(renderer_);  // what was asked with the old scaling is drawn with it
        SDL_SetTextureScaleMode(texture, scaling);
    }
    SDL_RenderCopyEx(renderer_, texture, &from, &to, degrees, nullptr, SDL_FLIP_NONE);
}

}  // namespace quill
