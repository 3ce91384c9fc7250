#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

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
    /// On a thread of its own, unless the picture was decoded before and is still kept decoded.
    void decode_ahead(const Picture& picture, SceneNumber scene) override;
    /// What the scene asked for and never drew is dropped, and what is still queued of it is not decoded.
    void give_up_ahead(SceneNumber scene) override;
    /// The pictures decoded ahead, or being decoded, that no one has drawn yet.
    [[nodiscard]] std::vector<std::string> pictures_ahead() const;
    /// The decoded picture is no longer kept, so the next time it is wanted it is worth decoding ahead again.
    void forget_decoded(std::string_view name);

    // Both give ARGB8888 pixels, and a placeholder of the same size if the asset is of no use.
    Surface decode(const Picture& picture);
    /// In white, to be tinted.
    Surface render(const Font& font, const std::string& text);

private:
    TTF_Font* open(const Font& font);

    AssetFolder& folder_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::pair<std::string, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;

    /// One thread, so that what it decodes comes from one pool of memory, and the pictures one at a time. An SDL
    /// thread, since SDL keeps its error messages per thread and frees them only for threads of its own.
    class Decoder {
    public:
        Decoder();
        ~Decoder();
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;

        std::future<Surface> decode(std::filesystem::path path);
        /// Decodes the picture here and now if the thread has not begun it, rather than wait behind the others queued.
        std::optional<Surface> decode_here_if_waiting(const std::filesystem::path& path);
        /// Takes the picture out of the queue if the thread has not begun it. False if it had.
        bool take_back(const std::filesystem::path& path);

    private:
        static int work(void* decoder);

        std::mutex mutex_;
        std::condition_variable news_;
        struct Task {
            std::filesystem::path path;
            std::packaged_task<Surface()> work;
        };
        std::deque<Task> tasks_;
        bool stopping_ = false;
        SDL_Thread* thread_ = nullptr;
    };

    struct Ahead {
        std::future<Surface> pixels;
        SceneNumber wanted_by;  ///< the newest scene that asked for it
    };
    std::set<std::string, std::less<>> decoded_;
    std::map<std::string, Ahead, std::less<>> ahead_;
    Decoder decoder_;
};

}  // namespace quill
