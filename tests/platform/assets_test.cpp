/*
 * Gives the asset loaders and the mixer files that are missing, empty or cut off, and checks that
 * each is reported once and that something usable takes its place. The fixture's tests get such
 * copies from damage(), use them in the order given, and compare the collected reports in that
 * same order. The rest cover playback through SDL's dummy driver, a missing audio device, what the
 * texture cache drops, and when pictures decoded ahead are let go.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "platform/problem_log.h"
#include "platform/sdl/sdl_audio.h"
#include "replay/headless.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An asset folder into which damaged copies of the default assets are put.
class DamagedAssets : public testing::Test {
protected:
    /// The names of three copies: missing, empty, and cut off after this many bytes.
    std::vector<std::string> damage(const std::string& name, std::size_t bytes) {
        // Nothing is written for the missing name. The order returned matters: the reports are
        // expected in it, and back() is the cut copy.
        write_file(scratch / ("empty " + name), "");
        write_file(scratch / ("cut " + name), read_file(AssetFolder::default_path() / name).substr(0, bytes));
        return {"missing " + name, "empty " + name, "cut " + name};
    }

    void expect_each_reported_once() {
        // Taking the lines away lets a test go on to a second original with none left over;
        // exactly three must be there, so a repeated report fails.
        EXPECT_THAT(std::exchange(problems.lines, {}),
                    ElementsAre(HasSubstr("\"missing "), HasSubstr("\"empty "), HasSubstr("\"cut ")));
    }

    ScratchFolder scratch;
    ProblemLog problems;
    AssetFolder folder{scratch.path(), problems};
    SdlAssets assets{folder};
    Darkroom darkroom{assets, {64, 64}};
};

TEST_F(DamagedAssets, APictureIsReportedOnceAndAPlaceholderIsDrawn) {
    for (const char* original : {"close.png", "lvl-BG.jpg"}) {
        for (const std::string& name : damage(original, 60)) {
            for (int frame = 0; frame < 2; ++frame) {
                // Black under each frame, so the colour found below must come from this frame's
                // draw.
                darkroom.canvas().fill({0, 0, 64, 64}, kBlack);
                const Picture& picture = assets.picture(name);
                darkroom.canvas().draw(picture, Rect::of(picture.size), {}, kWhite);
                // The first pixel of row 32, in a picture 64 wide, with the alpha byte masked off.
                EXPECT_NE(static_cast<const Uint32*>(darkroom.develop().pixels)[32 * 64] & 0xFFFFFFU, 0U) << name;
            }
        }
        expect_each_reported_once();
    }
}

TEST_F(DamagedAssets, APictureDecodedAheadIsTheSameAndADamagedOneIsStillReportedOnce) {
    for (const std::string original : {"close.png", "lvl-BG.jpg"}) {
        const std::string file = read_file(AssetFolder::default_path() / original);
        write_file(scratch / ("ahead " + original), file);
        write_file(scratch / ("plain " + original), file);
        // The same bytes lie under two names, so that the picture decoded ahead cannot also serve
        // as the plain one.
        assets.decode_ahead(assets.picture("ahead " + original), 1);
        const Surface ahead = assets.decode(assets.picture("ahead " + original));
        const Surface plain = assets.decode(assets.picture("plain " + original));
        ASSERT_EQ(ahead->h * ahead->pitch, plain->h * plain->pitch) << original;
        EXPECT_EQ(std::memcmp(ahead->pixels, plain->pixels, static_cast<std::size_t>(plain->h * plain->pitch)), 0)
            << original;

        for (const std::string& name : damage(original, 60)) {
            assets.decode_ahead(assets.picture(name), 1);
            const Picture& picture = assets.picture(name);
            // The substitute has the size that the picture announced, and a second decode must add
            // no report.
            for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(assets.decode(picture)->w, picture.size.width) << name;
        }
        expect_each_reported_once();
    }
}

TEST_F(DamagedAssets, APicturesSizeComesFromItsHeaderAlone) {
    // A PNG's first 24 bytes are its signature of 8, the header chunk's length and type of 8, then
    // width and height: just enough.
    EXPECT_EQ(assets.picture(damage("close.png", 24).back()).size, (Size{36, 36}));
    EXPECT_EQ(assets.picture(damage("lvl-BG.jpg", 400).back()).size, (Size{1024, 768}));
    EXPECT_THAT(problems.lines, IsEmpty());
}

TEST_F(DamagedAssets, AFontIsReportedOnceAndTextStillTakesRoom) {
    for (const std::string& name : damage("Marker Felt.ttf", 100)) {
        // Measuring and writing both need the font, yet only one report is allowed.
        EXPECT_GT(assets.measure({name, 20}, "4152").width, 0);
        darkroom.canvas().write({name, 20}, "4152", {}, kBlack);
    }
    expect_each_reported_once();
}

TEST_F(DamagedAssets, AParticleFileIsReportedAndEmpty) {
    for (const std::string& name : damage("PhaseCompleteParticle.plist", 300))
        EXPECT_THAT(assets.property_list(name), IsEmpty());
    expect_each_reported_once();
}

TEST_F(DamagedAssets, ASoundIsReportedOnceAndSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(folder);
    // Without a device no asset is blamed, so the reports expected below would not come.
    ASSERT_TRUE(audio.has_device());
    for (const std::string& name : damage("Tap.mp3", 20)) {
        audio.play_effect(name, {});
        audio.loop_music(name);
    }
    expect_each_reported_once();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(Audio, PlaysLoopsChangesPitchAndStops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ProblemLog problems;
    AssetFolder folder(AssetFolder::default_path(), problems);
    SdlAudio audio(folder);
    audio.set_effects_volume(0.5f);
    // Looping keeps both sounds on their channels, 0 and 1, until they are counted.
    audio.play_effect("police.mp3", {.loop = true});
    audio.play_effect("police.mp3", {.loop = true, .pitch = 2, .pan = -1, .gain = 0.5f});

    ASSERT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    // Pitch shows in the chunk's length: at 2 it has half the bytes, and so is over in half the
    // time.
    EXPECT_NEAR(static_cast<double>(Mix_GetChunk(1)->alen) / Mix_GetChunk(0)->alen, 0.5, 0.02);
    audio.stop_effects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(Audio, WithoutADeviceItIsSilentAndBlamesNoAsset) {
    // The variable outlasts the test, so the other audio tests here set their own driver first.
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    ProblemLog problems;
    AssetFolder folder(AssetFolder::default_path(), problems);
    SdlAudio audio(folder);
    audio.loop_music("Criminal_new.mp3");
    audio.play_effect("Tap.mp3", {});
    EXPECT_FALSE(audio.has_device());
    EXPECT_THAT(problems.lines, IsEmpty());
}

TEST(TextureCache, KeepsToItsBudgetByDroppingWhatWasDrawnLongestAgoAndSaysWhat) {
    // Each picture takes 10 x 10 x 4 = 400 bytes, so the budget holds two. After a, b, a the
    // oldest use is b's, so c drops b; a is still there, and b, decoded again, drops c.
    const auto blank = [] { return Surface(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888)); };
    const Surface film = blank();
    const Renderer renderer(SDL_CreateSoftwareRenderer(film.get()));
    std::string dropped;
    TextureCache cache(renderer.get(), /*budget=*/800, [&](const std::string& key) { dropped += key; });

    std::string decoded;
    for (const char name : std::string_view("abacab")) {
        cache.get({name}, [&] {
            decoded += name;
            return blank();
        });
    }
    EXPECT_EQ(decoded, "abcb");
    EXPECT_EQ(dropped, "bc");
}

/// Without a window nothing is drawn, so every frame that an animation asks to have decoded ahead waits unused: the
/// title's rain and helicopters, and the loading screen's before them. They are let go with the scene that asked.
TEST(PicturesAhead, WhatAScreenAskedForAndNeverDrewIsLetGoWhenTheScreenGoes) {
    TestGame game;
    game.wait(5);
    // Kept as a copy, to be looked for in the title's list later.
    const std::vector<std::string> loading = game.pictures_ahead();
    EXPECT_THAT(loading, Not(IsEmpty()));
    game.wait(8);
    const std::vector<std::string> title = game.pictures_ahead();
    EXPECT_THAT(title, Contains("rain-3.png"));
    for (const std::string& picture : loading) EXPECT_THAT(title, Not(Contains(picture)));

    game.tap({488, 285});  // play
    game.wait(0.5);
    EXPECT_THAT(game.pictures_ahead(), Contains("rain-3.png")) << "the title runs on during the transition";
    // By now, 1.5 s after the tap, the title must be gone, and its pictures with it.
    game.wait(1);
    for (const std::string& picture : title) EXPECT_THAT(game.pictures_ahead(), Not(Contains(picture)));
}

}  // namespace
}  // namespace quill
