/*
 * Times two fixed jobs, blending pictures and decoding a PNG, so that other benchmarks can give
 * their cost as a multiple of them. The first call of floors() measures and keeps the medians as
 * divisors for the rest of the run; main makes that call before the benchmarks start. Measuring
 * again at the end only adds rows to the table. The same jobs are also registered as ordinary
 * benchmarks, whose timings go to the library's own report.
 */
#include "floors.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <limits>
#include <optional>

#include "figures.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/sdl_canvas.h"

namespace quill::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Full-screen pictures of the game that are partly transparent, so that every pixel is really blended.
constexpr std::array kSeeThrough{"black_bg.png", "rain-1.png", "case_3_jail-1.png"};
constexpr const char* kFullScreenPng = "Loading_Background.png";

std::string path_of(const char* name) {
    return (AssetFolder::default_path() / name).string();
}

/// A software renderer drawing on a frame of the design size, with three pictures ready to blend.
class Blender {
public:
    Blender()
        : film_(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(film_.get())) {
        for (std::size_t i = 0; i < kSeeThrough.size(); ++i) {
            const Surface decoded(IMG_Load(path_of(kSeeThrough[i]).c_str()));
            if (!decoded) throw std::runtime_error(std::string("cannot read ") + kSeeThrough[i]);
            // One 32-bit format with alpha for all three, however the PNG stores its pixels.
            const Surface pixels(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            pictures_[i] = Texture(SDL_CreateTextureFromSurface(renderer_.get(), pixels.get()));
            SDL_SetTextureBlendMode(pictures_[i].get(), SDL_BLENDMODE_BLEND);
        }
    }

    void blend() {
        for (const Texture& picture : pictures_) SDL_RenderCopy(renderer_.get(), picture.get(), nullptr, nullptr);
        // SDL may queue the copies; without the flush the clock could stop before the pixels are
        // blended.
        SDL_RenderFlush(renderer_.get());
    }

private:
    // The order matters: renderer_ is built on film_, and destruction runs backwards, so the
    // textures go first and the surface last.
    Surface film_;
    Renderer renderer_;
    std::array<Texture, kSeeThrough.size()> pictures_;
};

void decode() {
    const Surface decoded(IMG_Load(path_of(kFullScreenPng).c_str()));
    benchmark::DoNotOptimize(decoded.get());
}

template <class Work>
double median_ms(int repeats, Work&& work) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return median(times);
}

Floors measure_floors(const std::string& when) {
    Blender blender;
    // An untimed first pass, to keep one-off costs out of the samples.
    blender.blend();
    const double blend_ms = median_ms(budget().floor_repeats, [&] { blender.blend(); });
    // Fewer repeats than for blending: 200 gives 51, and a smoke run's 4 gives 2. The added one
    // keeps the count above zero for budgets below 4.
    const double decode_ms = median_ms(budget().floor_repeats / 4 + 1, decode);
    constexpr double kNoLimit = std::numeric_limits<double>::quiet_NaN();
    record({"floor" + when + ": blend three full-screen pictures", blend_ms, "ms", 1, kNoLimit});
    record({"floor" + when + ": decode one full-screen PNG", decode_ms, "ms", 1, kNoLimit});
    return Floors{blend_ms, decode_ms};
}

}  // namespace

const Floors& floors() {
    static const Floors measured = measure_floors("");
    return measured;
}

void measure_floors_again() {
    measure_floors(" again at the end");
}

void register_floors() {
    auto* blending =
        benchmark::RegisterBenchmark("floor/blend three full-screen pictures", [](benchmark::State& state) {
            Blender blender;
            for (auto _ : state) blender.blend();
        });
    auto* decoding = benchmark::RegisterBenchmark("floor/decode one full-screen PNG", [](benchmark::State& state) {
        for (auto _ : state) decode();
    });
    for (auto* floor : {blending, decoding}) {
        floor->Unit(benchmark::kMillisecond);
        // Read at registration, so the budget must be set before then. Otherwise the library picks
        // the number of iterations.
        if (budget().smoke) floor->Iterations(1);
    }
}

}  // namespace quill::bench
