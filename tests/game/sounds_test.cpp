/*
 * Decodes the default sounds through SDL_mixer into plain numbers and measures them: how high they
 * peak, how loud they get, and whether looped ones begin and end near zero. The fixture opens the
 * mixer on SDL's dummy driver, which has to happen before a clip is decoded. The last test joins
 * clip lengths to the timelines of three played walkthroughs, to show that no spoken clip starts
 * over another.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>
#include <sstream>

#include <pugixml.hpp>

#include "platform/sdl/sdl_audio.h"
#include "replay/headless.h"
#include "support/test_game.h"

namespace quill {
namespace {

/// The default sounds, as the game's own mixer decodes them.
class Sounds : public testing::Test {
protected:
    // Both channels are counted, so a clip's number of samples divided by this is its length:
    // 176400 samples last 2 seconds.
    static constexpr std::size_t kSamplesPerSecond = std::size_t{2} * 44100;

    static std::vector<double> samples_of(const std::filesystem::path& name) {
        // Needs the fixture's open mixer, to whose output format Mix_LoadWAV converts; alen counts
        // bytes, hence half as many 16-bit samples.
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
        // 8820 samples, or the whole of a shorter clip; windows start a quarter of that apart, so
        // a loud moment across one window's edge falls inside another.
        const std::size_t window = std::min(samples.size(), kSamplesPerSecond / 10);
        double most = 0;
        for (std::size_t start = 0; start + window <= samples.size(); start += window / 4) {
            const auto part = samples.subspan(start, window);
            most = std::max(most, std::inner_product(part.begin(), part.end(), part.begin(), 0.0));
        }
        // The mean square is already a power, so 10 and not 20 multiplies the logarithm: a steady
        // 0.1 gives 0.01, which is -20 dB.
        return 10 * std::log10(most / static_cast<double>(window));
    }

    // Members are initialised in order, so the driver is set before the mixer opens; the variable
    // exists for that side effect.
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
        // 32 stereo frames at either end, so the step across the seam stays below 0.01.
        EXPECT_LT(peak_of(std::span(samples).first(64)), 0.005) << name;
        EXPECT_LT(peak_of(std::span(samples).last(64)), 0.005) << name;
    }
    EXPECT_GE(samples_of("Criminal_new.mp3").size(), 30 * kSamplesPerSecond);
}

/// The clips that someone speaks, as the cast's recipes name them.
std::set<std::string> voice_clips() {
    std::set<std::string> names;
    const auto recipes = walkthrough(1).parent_path().parent_path() / "art" / "sounds";
    for (const auto& file : std::filesystem::directory_iterator(recipes)) {
        pugi::xml_document document;
        if (!document.load_file(file.path().c_str())) continue;
        for (const auto& voice : document.select_nodes("//voice")) names.insert(voice.node().attribute("name").value());
    }
    return names;
}

TEST_F(Sounds, EachLineIsOverBeforeTheNextIsSpoken) {
    const std::set<std::string> voices = voice_clips();
    ASSERT_GT(voices.size(), 10U);
    for (int case_number = 1; case_number <= 3; ++case_number) {
        TestGame game;
        game.run_file(walkthrough(case_number));
        std::string speaking;
        double over_at = 0;
        int lines = 0;
        for (const std::string& event : game.timeline({"sound", "silence"})) {
            std::istringstream words(event);
            double time = 0;
            std::string kind;
            std::string name;
            words >> time >> kind;
            std::getline(words >> std::ws, name);
            // Silence cuts speech short, so the next line may begin at once.
            if (kind == "silence") over_at = 0;
            if (!voices.contains(name)) continue;
            // A line begun at 10 s and 2 s long lets the next begin from 11.98 s.
            EXPECT_GE(time, over_at - 0.02)
                << name << " begins while " << speaking << " is spoken, in case " << case_number;
            speaking = name;
            over_at = time + static_cast<double>(samples_of(name).size()) / kSamplesPerSecond;
            ++lines;
        }
        EXPECT_GT(lines, 2) << "case " << case_number;
    }
}

}  // namespace
}  // namespace quill
