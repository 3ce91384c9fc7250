/*
 * Finds the asset folder, insists that it exists, and reports each bad asset to the console once.
 */
#include "platform/sdl/asset_folder.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/sdl/handle.h"

namespace quill {

AssetFolder::AssetFolder(std::filesystem::path folder, Console& console)
    : folder_(std::move(folder)), console_(console) {
    std::error_code error;
    // With an error code, a failed lookup also counts as no folder.
    if (!is_directory(folder_, error)) throw std::runtime_error("there is no asset folder " + folder_.string());
}

std::filesystem::path AssetFolder::default_path() {
    const Handle<char, SDL_free> programs(SDL_GetBasePath());
    // From /opt/quill/bin/ this gives /opt/quill/assets; without a base path it is relative to the
    // working directory.
    return (std::filesystem::path(programs ? programs.get() : "") / "../assets").lexically_normal();
}

void AssetFolder::report(std::string_view name) {
    if (!reported_.emplace(name).second) return;
    std::error_code error;
    console_.problem("the asset \"" + std::string(name) + "\" is " +
                     (exists(path_of(name), error) ? "broken" : "missing"));
}

}  // namespace quill
