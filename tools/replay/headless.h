#pragma once

#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "engine/engine.h"
#include "platform/sdl/sdl_canvas.h"

namespace quill {

/// Something the game did that the world outside it could notice.
struct Event {
    double time;
    std::string kind;
    std::string detail;

    /// "sound \"Tap.mp3\" 1.00 1.00 1.00 0.00"
    [[nodiscard]] std::string text() const { return detail.empty() ? kind : kind + ' ' + detail; }
    /// As the replay tool prints it: "10.000 sound \"Tap.mp3\" 1.00 1.00 1.00 0.00"
    [[nodiscard]] std::string line() const;
    /// Whether this is the start of that scene, whatever transition brings it in.
    [[nodiscard]] bool is_scene(std::string_view name) const {
        return kind == "scene" && detail.starts_with(name) &&
               (detail.size() == name.size() || detail[name.size()] == ' ');
    }
};

using EventSink = std::function<void(const Event&)>;

/// What a listener would hear, beyond the effects that start.
struct Mixer {
    float music_volume = 1;
    float effects_volume = 1;
    bool music_paused = false;
    bool effects_paused = false;
};

/// A machine with no window, sound device or Java: it only tells what the game asks of them.
class Headless final : public Device, public AudioPlayer, public Activity, public Console, public Observer {
public:
    Headless(const std::filesystem::path& assets, float banner, Language language, EventSink sink);

    [[nodiscard]] AssetFolder& asset_folder() { return folder_; }
    [[nodiscard]] const Mixer& mixer() const { return mixer_; }
    /// The first asset that was missing or broken since the last call.
    std::optional<std::string> take_asset_problem() { return std::exchange(asset_problems_.first, std::nullopt); }
    void tell(std::string kind, std::string detail = {});
    void set_muted(bool muted) { muted_ = muted; }

    void set_context_attributes(const ContextAttributes& /*attributes*/) override {}
    [[nodiscard]] bool has_view() const override { return true; }
    void open_view(const std::string& /*title*/) override {}
    [[nodiscard]] Size view_size() const override { return {1024, 768}; }
    void set_text_input(bool /*on*/) override {}
    [[nodiscard]] Language language() const override { return language_; }

    void loop_music(std::string_view name) override;
    void pause_music() override { mixer_.music_paused = true; }
    void resume_music() override { mixer_.music_paused = false; }
    void set_music_volume(float volume) override { mixer_.music_volume = volume; }
    void play_effect(std::string_view name, const Playback& playback) override;
    void stop_effects() override { tell("silence"); }
    void pause_effects() override { mixer_.effects_paused = true; }
    void resume_effects() override { mixer_.effects_paused = false; }
    void set_effects_volume(float volume) override { mixer_.effects_volume = volume; }

    bool call(JavaMethod method) override;
    bool call_with_long(JavaMethod method, std::int64_t /*argument*/) override { return call(method); }
    std::optional<float> call_for_float(JavaMethod /*method*/) override { return banner_; }

    void debug(std::string_view line) override;
    void problem(std::string_view line) override;

    void scene_started(std::string_view name, const Transition& transition) override;
    void key_written(std::string_view key, int value) override;
    void input_switched(bool delivered) override { tell("input", delivered ? "on" : "off"); }

private:
    struct AssetProblems final : Console {
        void debug(std::string_view /*line*/) override {}
        void problem(std::string_view line) override { first = first.value_or(std::string(line)); }
        std::optional<std::string> first;
    };

    /// The name in quotes, having checked that there is such a sound.
    std::string sound_named(std::string_view name);

    AssetProblems asset_problems_;
    AssetFolder folder_;
    float banner_;
    Language language_;
    EventSink sink_;
    Mixer mixer_;
    std::set<std::string, std::less<>> sounds_checked_;
    bool muted_ = false;
};

/// Frames drawn in software, in memory.
class Darkroom {
public:
    Darkroom(SdlAssets& assets, Size size);

    [[nodiscard]] Canvas& canvas() { return canvas_; }
    /// All that was drawn so far.
    SDL_Surface& develop();
    /// As JPEG if the name ends so, else as PNG. Throws if it cannot.
    void save(const std::filesystem::path& file);

private:
    Surface film_;
    Renderer renderer_;
    SdlCanvas canvas_;
};

}  // namespace quill
