#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/sdl/sdl_assets.h"

namespace quill {

using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Decoded pictures, up to a budget of memory. The one drawn longest ago goes first.
class TextureCache {
public:
    struct Entry {
        std::string key;
        Texture texture;
        int width;
        int height;
        bool opaque;
    };

    /// `dropped` hears the key of each entry given up for the budget.
    TextureCache(SDL_Renderer* renderer, std::size_t budget, std::function<void(const std::string&)> dropped = {})
        : renderer_(renderer), budget_(budget), dropped_(std::move(dropped)) {}

    /// Good until the next call. `decode` gives ARGB8888 pixels, and is called only if the key is not in the cache.
    const Entry& get(const std::string& key, const std::function<Surface()>& decode);

private:
    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::function<void(const std::string&)> dropped_;
    std::size_t bytes_ = 0;
    std::list<Entry> newest_first_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace quill
