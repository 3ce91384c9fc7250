#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "platform/sdl/sdl_audio.h"
#include "replay/headless.h"

namespace quill {
namespace {

/// The default sounds, as the game's own mixer decodes them.
class Sounds : public testing::Test {
protected:
    static constexpr std::size_t kSamplesPerSecond = std::size_t{2} * 44100;

    static std::vector<double> samples_of(const std::filesystem::path& name) {
        const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV((AssetFolder::default_path() / name).c_str()));
        if (!chunk) throw std::runtime_error("cannot decode " + name.string());
        std::vector<double> samples;
        for (const Sint16 sample : std::span(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 2)) {
            samples.push_back(sample / 32768.0);
        }
        return samples;
    }

    static double peak_of(std::span<const double> samples) {
        const auto [low, high] = std::ranges::minmax(samples);
        return std::max(-low, high);
    }

    /// Of the loudest tenth of a second, in dB below full scale.
    static double loudness_of(std::span<const double> samples) {
        const std::size_t window = std::min(samples.size(), kSamplesPerSecond / 10);
        double most = 0;
        for (std::size_t start = 0; start + window <= samples.size(); start += window / 4) {
            const auto part = samples.subspan(start, window);
            most = std::max(most, std::inner_product(part.begin(), part.end(), part.begin(), 0.0));
        }
        return 10 * std::log10(most / static_cast<double>(window));
    }

    bool unheard = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    Headless machine{AssetFolder::default_path(), 1, Language::English, {}};
    SdlAudio mixer{machine.asset_folder()};
};

TEST_F(Sounds, NoneIsSilentClipsOrStandsOut) {
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetFolder::default_path())) {
        if (file.path().extension() != ".mp3") continue;
        const std::vector<double> samples = samples_of(file.path().filename());
        EXPECT_LT(peak_of(samples), 0.95) << file;
        EXPECT_NEAR(loudness_of(samples), -17, 7) << file;
        ++checked;
    }
    EXPECT_EQ(checked, 54);
}

TEST_F(Sounds, LoopsJoinWithoutAClick) {
    for (const char* name : {"Criminal_new.mp3", "police.mp3", "Police_Siti.mp3", "phone_ringing.mp3"}) {
        const std::vector<double> samples = samples_of(name);
        EXPECT_LT(peak_of(std::span(samples).first(64)), 0.005) << name;
        EXPECT_LT(peak_of(std::span(samples).last(64)), 0.005) << name;
    }
    EXPECT_GE(samples_of("Criminal_new.mp3").size(), 30 * kSamplesPerSecond);
}

}  // namespace
}  // namespace quill
