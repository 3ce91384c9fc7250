#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/assets.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/handle.h"

namespace quill {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

class SdlAssets final : public Assets {
public:
    explicit SdlAssets(AssetFolder& folder);
    ~SdlAssets() override;

    const Picture& picture(std::string_view name) override;
    Size measure(const Font& font, const std::string& text) override;
    PropertyList property_list(std::string_view name) override;

    // Both give ARGB8888 pixels, and a placeholder of the same size if the asset is of no use.
    Surface decode(const Picture& picture);
    /// In white, to be tinted.
    Surface render(const Font& font, const std::string& text);

private:
    TTF_Font* open(const Font& font);

    AssetFolder& folder_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::pair<std::string, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace quill
