/*
 * Feeds hand-made SDL events to the main loop and checks how the game responds, then checks the
 * step pacer alone against an invented clock. The fixture joins a headless machine to an SDL
 * window on the dummy video driver, and its tests step the director themselves. To find a button
 * by its words, a frame is drawn on a canvas that only records text. Member order matters, since
 * later parts are built on earlier ones.
 */
#include <map>

#include "platform/sdl/main_loop.h"
#include "platform/sdl/step_pacer.h"

#include "platform/desktop/desktop_activity.h"
#include "shell/app_delegate.h"
#include "shell/scene_table.h"
#include "support/test_game.h"

namespace quill {
namespace {

/// The words written on a frame, each with the centre of its line; where words come twice, the last one drawn.
class Writing final : public Canvas {
public:
    void fill(const Rect& /*area*/, Color /*color*/) override {}
    void draw(const Picture& /*picture*/, const Rect& /*part*/, const Affine& /*to_screen*/, Color /*tint*/) override {}
    // The centre is taken in the text's own space and then mapped, so it stays right when the
    // words are moved or scaled.
    void write(const Font& font, const std::string& text, const Affine& to_screen, Color /*color*/) override {
        centres[text] = to_screen.apply(Rect::of(assets().measure(font, text)).centre());
    }
    // Paint still has to run, or words written inside it would be missed.
    void draw_cuttings(const std::function<void()>& paint, std::span<const Cutting> /*cuttings*/) override { paint(); }

    std::map<std::string, Vec2> centres;
};

/// The desktop game, in a window of 2048 by 384 that nobody sees.
class Desktop : public testing::Test {
protected:
    Desktop() {
        application.launch();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_WINDOWEVENT) SDL_SetWindowSize(SDL_GetWindowFromID(event.window.windowID), 2048, 384);
        }
    }

    void press(SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) loop.handle({.key = {.type = type, .keysym = {.sym = key}}});
    }

    // Takes a point in the game's 1024 by 768 space, with y upwards, to window pixels with y
    // downwards: x is doubled and y halved, so {488, 285} becomes x 976, y 241.
    void click(Vec2 at, Uint8 button = SDL_BUTTON_LEFT) {
        const auto x = static_cast<int>(at.x * 2);
        const auto y = static_cast<int>((768 - at.y) / 2);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            loop.handle({.button = {.type = type, .button = button, .x = x, .y = y}});
        }
        director().step();
    }

    /// Where the window shows these words now, the question over the game as the loop draws them.
    Vec2 place_of(const std::string& words) {
        Writing frame;
        director().draw(frame);
        // Drawn second, so where both write the same words the question's place wins.
        question.draw(frame);
        EXPECT_TRUE(frame.centres.contains(words)) << words;
        return frame.centres[words];
    }

    static void reach_title_screen() {
        while (director().running_scene_name() != "Mainscreen") director().step();
    }

    static constexpr Vec2 kPlayButton{488, 285};

    // Declared first, so that it is set before the window starts SDL video.
    bool unseen = setenv("SDL_VIDEODRIVER", "dummy", 1) == 0;
    Headless machine{AssetFolder::default_path(), 1, Language::English, {}};
    SdlAssets assets{machine.asset_folder()};
    SdlWindow window{assets};
    QuitQuestion question;
    DesktopActivity stand_in{1, question};
    Engine engine{{window, assets, machine, stand_in, machine, machine}};
    AppDelegate application{scene_table()};
    MainLoop loop{window, application, &question};
};

TEST_F(Desktop, TheLeftButtonIsTheFingerWhateverTheWindowsShape) {
    reach_title_screen();
    click(kPlayButton, SDL_BUTTON_RIGHT);
    EXPECT_EQ(director().running_scene_name(), "Mainscreen");
    click(kPlayButton);
    EXPECT_EQ(director().running_scene_name(), "LevelScreen");
}

TEST_F(Desktop, EscapeAsksWhetherToQuitAndTheQuestionKeepsInputFromTheGame) {
    // The question opens before the title screen is reached; stepping the director directly lets
    // the scenes move on behind it.
    press(SDLK_ESCAPE);
    reach_title_screen();
    click(kPlayButton);
    EXPECT_EQ(director().running_scene_name(), "Mainscreen");

    press(SDLK_ESCAPE);
    press(SDLK_RETURN);
    EXPECT_FALSE(director().has_ended());

    press(SDLK_ESCAPE);
    click({380, 330});
    EXPECT_TRUE(director().has_ended());
}

// The player goes by the words on the buttons, so each is found by its words and clicked where it is written.
TEST_F(Desktop, ClickingTheWordQuitEndsTheGameAndClickingKeepPlayingClosesTheQuestion) {
    reach_title_screen();
    press(SDLK_ESCAPE);
    click(place_of("Keep playing"));
    ASSERT_FALSE(director().has_ended());
    EXPECT_FALSE(question.is_open());

    press(SDLK_ESCAPE);
    click(place_of("Quit"));
    EXPECT_TRUE(director().has_ended());
}

TEST_F(Desktop, AMinimisedWindowIsInTheBackground) {
    loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(director().is_paused() && machine.mixer().music_paused);
    loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(director().is_paused() || machine.mixer().music_paused);
}

TEST(StepPacer, GivesSixtyStepsASecondWhateverTheDisplayAndDropsAStall) {
    using namespace std::chrono_literals;
    // Roughly 144, 60, 30 and 5 frames a second. At 200 ms a frame owes 12 steps, which must still
    // be given in full.
    for (const StepPacer::Clock::duration frame : {6944us, 16667us, 33333us, 200000us}) {
        StepPacer::Clock::time_point now{};
        StepPacer pacer(now);
        const auto play_for = [&](std::chrono::seconds span) {
            long steps = 0;
            for (const auto end = now + span; now <= end; now += frame) steps += pacer.steps_due(now);
            return steps;
        };
        EXPECT_NEAR(play_for(10s), 600, 1) << frame.count();

        now += 5s;
        // Five seconds would owe 300 steps. One step here shows the backlog is dropped, and about
        // 60 in the next second shows it is not spread over later frames.
        EXPECT_EQ(pacer.steps_due(now), 1) << "the stall is not caught up";
        EXPECT_NEAR(play_for(1s), 60, 1) << frame.count();
    }
}

}  // namespace
}  // namespace quill
