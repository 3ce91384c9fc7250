/*
 * Finds pictures, fonts and property lists through the asset folder and turns them into sizes,
 * pixels and values. A picture goes in two steps: picture() learns its size, and decode() later
 * gives the pixels, taken from the decoder's thread if decode_ahead() had asked for them. The maps
 * have no lock, so the methods are for one thread; the decoder's queue and stop flag are shared
 * under its mutex. A picture or text that fails is reported and drawn as a placeholder.
 */
#include "platform/sdl/sdl_assets.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <pugixml.hpp>

#include "platform/sdl/picture_header.h"

namespace quill {
namespace {

constexpr Size kPlaceholderSize{64, 64};

/// Safe on any thread. Null if the file is of no use.
Surface load(const std::filesystem::path& path) {
    const Surface loaded(IMG_Load(path.c_str()));
    return loaded ? Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)) : Surface();
}

Surface placeholder(Size size) {
    constexpr int kSquare = 16;
    constexpr Uint32 kMagenta = 0xFFFF00FF;
    constexpr Uint32 kGrey = 0xFF303030;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, static_cast<int>(size.width)),
                                                   std::max(1, static_cast<int>(size.height)), 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
    // The texture cache reads the surface without checking it, so null must not get out of here.
    if (!surface) throw std::bad_alloc();
    for (int y = 0; y < surface->h; y += kSquare) {
        for (int x = 0; x < surface->w; x += kSquare) {
            const SDL_Rect square{x, y, kSquare, kSquare};
            // The squares at (0, 0) and (16, 16) give 0 and 2, so magenta; the one at (16, 0)
            // gives 1, so grey.
            SDL_FillRect(surface.get(), &square, (x + y) / kSquare % 2 == 0 ? kMagenta : kGrey);
        }
    }
    return surface;
}

}  // namespace

SdlAssets::SdlAssets(AssetFolder& folder) : folder_(folder) {
    TTF_Init();
}

SdlAssets::~SdlAssets() {
    // Fonts have to be closed before the library shuts down, and as a member the map would outlive
    // this body.
    fonts_.clear();
    TTF_Quit();
}

const Picture& SdlAssets::picture(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    const std::optional<Size> size = read_picture_size(folder_.path_of(name));
    if (!size) folder_.report(name);
    // An unreadable file is remembered too, at 64 by 64, so it is reported here only once. Entries
    // are never erased and a map does not move them, so the reference lasts as long as this
    // object.
    return pictures_.emplace(name, Picture{std::string(name), size.value_or(kPlaceholderSize)}).first->second;
}

Size SdlAssets::measure(const Font& font, const std::string& text) {
    // A guess for a font that does not open, half the size for each byte: four letters at size 30
    // give 60 by 30.
    int width = static_cast<int>(text.size()) * font.size / 2;
    int height = font.size;
    if (TTF_Font* face = open(font)) TTF_SizeUTF8(face, text.c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

PropertyList SdlAssets::property_list(std::string_view name) {
    PropertyList properties;
    if (pugi::xml_document document; document.load_file(folder_.path_of(name).c_str())) {
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
            properties[key.child_value()] = key.next_sibling().child_value();
        }
    }
    if (properties.empty()) folder_.report(name);
    return properties;
}

void SdlAssets::decode_ahead(const Picture& picture, SceneNumber scene) {
    if (decoded_.contains(picture.name)) return;
    if (const auto known = ahead_.find(picture.name); known != ahead_.end()) {
        // If scenes 3 and 4 both asked, 4 stays, and giving up 3 leaves the picture alone.
        known->second.wanted_by = std::max(known->second.wanted_by, scene);
        return;
    }
    ahead_.emplace(picture.name, Ahead{decoder_.decode(folder_.path_of(picture.name)), scene});
}

void SdlAssets::give_up_ahead(SceneNumber scene) {
    std::erase_if(ahead_, [&](const auto& entry) {
        if (entry.second.wanted_by != scene) return false;
        decoder_.take_back(folder_.path_of(entry.first));
        return true;
    });
}

std::vector<std::string> SdlAssets::pictures_ahead() const {
    std::vector<std::string> names;
    for (const auto& [name, ahead] : ahead_) names.push_back(name);
    return names;
}

void SdlAssets::forget_decoded(std::string_view name) {
    if (const auto known = decoded_.find(name); known != decoded_.end()) decoded_.erase(known);
}

Surface SdlAssets::decode(const Picture& picture) {
    decoded_.insert(picture.name);
    Surface pixels;
    if (const auto ahead = ahead_.find(picture.name); ahead != ahead_.end()) {
        // Empty means that the thread has the picture, so get() waits for it; a null surface
        // inside means that the file failed here. The two must stay apart, since taking a task
        // back breaks its promise and get() would then throw.
        std::optional<Surface> here;
        if (ahead->second.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            here = decoder_.decode_here_if_waiting(folder_.path_of(picture.name));
        }
        pixels = here ? std::move(*here) : ahead->second.pixels.get();
        ahead_.erase(ahead);
    } else {
        pixels = load(folder_.path_of(picture.name));
    }
    // Callers already work with the size that picture() gave, so pixels of another size would not
    // fit the parts they ask for.
    if (pixels && Size{static_cast<float>(pixels->w), static_cast<float>(pixels->h)} == picture.size) return pixels;
    folder_.report(picture.name);
    return placeholder(picture.size);
}

// The new thread uses the mutex, the queue and the flag at once, so thread_ has to stay the last
// member declared.
SdlAssets::Decoder::Decoder() : thread_(SDL_CreateThread(&Decoder::work, "decoder", this)) {
    if (!thread_) throw std::runtime_error(std::string("cannot start a thread: ") + SDL_GetError());
}

SdlAssets::Decoder::~Decoder() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or the thread could miss it between its check and its sleep. What is
        // still queued is dropped undone.
        stopping_ = true;
    }
    news_.notify_one();
    SDL_WaitThread(thread_, nullptr);
}

std::future<Surface> SdlAssets::Decoder::decode(std::filesystem::path path) {
    // The task keeps a path of its own, since the other copy moves into the queue for take_back()
    // to search by.
    std::packaged_task<Surface()> task([path] { return load(path); });
    std::future<Surface> pixels = task.get_future();
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back({std::move(path), std::move(task)});
    }
    news_.notify_one();
    return pixels;
}

std::optional<Surface> SdlAssets::Decoder::decode_here_if_waiting(const std::filesystem::path& path) {
    if (!take_back(path)) return std::nullopt;
    return load(path);
}

bool SdlAssets::Decoder::take_back(const std::filesystem::path& path) {
    const std::lock_guard lock(mutex_);
    const auto queued = std::ranges::find(tasks_, path, &Task::path);
    if (queued == tasks_.end()) return false;
    tasks_.erase(queued);
    return true;
}

int SdlAssets::Decoder::work(void* decoder) {
    auto& self = *static_cast<Decoder*>(decoder);
    while (true) {
        std::packaged_task<Surface()> task;
        {
            std::unique_lock lock(self.mutex_);
            self.news_.wait(lock, [&self] { return self.stopping_ || !self.tasks_.empty(); });
            if (self.stopping_) return 0;
            task = std::move(self.tasks_.front().work);
            self.tasks_.pop_front();
        }
        task();
    }
}

Surface SdlAssets::render(const Font& font, const std::string& text) {
    TTF_Font* face = open(font);
    Surface pixels(face ? TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}) : nullptr);
    return pixels ? std::move(pixels) : placeholder(measure(font, text));
}

TTF_Font* SdlAssets::open(const Font& font) {
    const auto [entry, is_new] = fonts_.try_emplace({font.name, font.size});
    // A font that failed leaves an empty handle, so it is reported at each use but not opened
    // again.
    if (is_new) entry->second.reset(TTF_OpenFont(folder_.path_of(font.name).c_str(), font.size));
    if (!entry->second) folder_.report(font.name);
    return entry->second.get();
}

}  // namespace quill
