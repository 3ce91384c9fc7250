#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quill {
namespace {

std::size_t bytes_of(int width, int height) {
    return sizeof(Uint32) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

bool is_opaque(const SDL_Surface& surface) {
    const std::span pixels(
        static_cast<const Uint32*>(surface.pixels),
        static_cast<std::size_t>(surface.pitch) / sizeof(Uint32) * static_cast<std::size_t>(surface.h));
    return std::ranges::all_of(pixels, [](Uint32 pixel) { return pixel >= 0xFF000000; });
}

}  // namespace

const TextureCache::Entry& TextureCache::get(const std::string& key, const std::function<Surface()>& decode) {
    if (const auto known = index_.find(key); known != index_.end()) {
        newest_first_.splice(newest_first_.begin(), newest_first_, known->second);
        return newest_first_.front();
    }

    const Surface pixels = decode();
    bytes_ += bytes_of(pixels->w, pixels->h);
    [[maybe_unused]] bool dropped = false;
    while (bytes_ > budget_ && !newest_first_.empty()) {
        const Entry& oldest = newest_first_.back();
        bytes_ -= bytes_of(oldest.width, oldest.height);
        if (dropped_) dropped_(oldest.key);
        index_.erase(oldest.key);
        newest_first_.pop_back();
        dropped = true;
    }
#ifdef __GLIBC__
    // Pictures are megabytes, and the allocator keeps those it got back wherever they lie among the pictures still
    // kept: about 40 MB of the resident memory after a few scenes. Handing the free pages back keeps to the budget.
    if (dropped) malloc_trim(0);
#endif

    // Without an alpha channel the software renderer can copy a background instead of blending it.
    const bool opaque = is_opaque(*pixels);
    Texture texture(SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    newest_first_.push_front({key, std::move(texture), pixels->w, pixels->h, opaque});
    index_[key] = newest_first_.begin();
    return newest_first_.front();
}

}  // namespace quill
