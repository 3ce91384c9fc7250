/*
 * Checks how the director changes scenes and how each transition looks halfway. Small layers serve
 * as scenes that leave marks in the event log, such as a sound, a silence or a store write, so a
 * timeline tells which of them were built and ran. The Scenes tests read that log after letting
 * time pass. The Transitions tests instead draw a change from red to blue and read nine pixels of
 * the frame.
 */
#include "engine/stage.h"

namespace quill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Red : ColorLayer {
    Red() : ColorLayer({255, 0, 0}, kDesignSize) {}
    void switch_input_on(float) { input().set_enabled(true); }
    void leave_again(float);
};

struct Blue : ColorLayer {
    Blue() : ColorLayer({0, 0, 255}, kDesignSize) { once(0.5f, &Blue::ring); }
    void ring(float) { audio().play_effect("Tap.mp3", {}); }
};

struct Intro : Layer {
    void on_transition_ended() override { input().set_enabled(false); }
};

struct Broken : Layer {
    // A false init makes the change to this scene fail.
    bool init() override { return false; }
};

struct Scribbler : Layer {
    // Writes to the store as soon as it is built, so a timeline without that write shows that the
    // scene was never even created.
    Scribbler() { store().set("built", 1); }
};

constexpr SceneEntry kBlue{1, "Blue", create_scene<Blue>};
constexpr SceneEntry kIntro{2, "Intro", create_scene<Intro>};
constexpr SceneEntry kBroken{3, "Broken", create_scene<Broken>};
constexpr SceneEntry kScribbler{4, "Scribbler", create_scene<Scribbler>};

// The silence in the log proves that this ran, even when the change it asks for is refused. It is
// defined down here because it needs kScribbler.
void Red::leave_again(float) {
    audio().stop_effects();
    director().replace_scene(kScribbler);
}

class Scenes : public Stage {
protected:
    // The member red is initialised before this body runs, although it is declared below. The
    // clear therefore drops whatever showing it logged, and times count from here.
    Scenes() { game.clear_events(); }
    std::vector<std::string> timeline() { return game.timeline({"scene", "input", "sound", "silence", "store"}); }

    Red& red = show<Red>();
};

TEST_F(Scenes, OfTwoChangesInOneStepTheLaterWins) {
    director().replace_scene(kIntro);
    director().replace_scene(kBlue);
    // A change is only noted when asked for and carried out in a later step, which is why the
    // second request can replace the first.
    EXPECT_THAT(timeline(), IsEmpty());
    pass(0.1);
    EXPECT_THAT(timeline(), ElementsAre("0.000 scene Blue"));
}

TEST_F(Scenes, BothRunDuringATransitionButTheOldOneCanNeitherLeaveNorLetInputIn) {
    // Falls inside the transition, so it must leave no "input on" at 0.250; input returns only at
    // 1.000, when the transition ends.
    red.once(0.25f, &Red::switch_input_on);
    red.once(0.75f, &Red::leave_again);
    input().set_enabled(false);
    director().replace_scene(kBlue, fade(1));
    pass(2);
    EXPECT_THAT(timeline(), ElementsAre("0.000 input off", "0.000 scene Blue \"fade\" 1.0", "0.500 sound Tap.mp3",
                                        "0.750 silence", "1.000 input on"));
}

TEST_F(Scenes, AnIntroCanKeepInputOffPastItsTransition) {
    director().replace_scene(kIntro, fade(1));
    pass(2);
    // The "input off" at 0.000 comes with the start of the transition. What the intro adds is that
    // no "input on" follows at 1.000.
    EXPECT_THAT(timeline(), ElementsAre("0.000 scene Intro \"fade\" 1.0", "0.000 input off"));
}

TEST_F(Scenes, AFailedChangeLeavesTheRunningSceneWithInputOn) {
    input().set_enabled(false);
    director().replace_scene(kBroken, fade(1));
    pass(0.1);
    EXPECT_EQ(director().running_scene_name(), "Test");
    EXPECT_TRUE(input().is_delivered());
}

/// A transition from red to blue, and nine points of its picture part of the way: (r)ed, (b)lue or (.) dark.
struct Look {
    const char* name;
    Transition transition;
    double at;
    // Three rows from top to bottom, each read from left to right. Empty when only a mixture of
    // both colours is asked for.
    std::string_view picture;
};

// GoogleTest finds this by its name and argument type, and then prints the name of the look in
// place of its raw bytes.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

constexpr Look kLooks[] = {
    {"Fade", fade(1), 0.45, "... ... ..."},
    {"TileFade", tile_fade(1), 0.5, "rrr brr bbr"},
    {"MoveInLeft", move_in(kFromLeft, 1), 0.2, "brr brr brr"},
    {"MoveInTop", move_in(kFromTop, 1), 0.2, "bbb rrr rrr"},
    {"MoveInBottom", move_in(kFromBottom, 1), 0.2, "rrr rrr bbb"},
    {"SlideInLeft", slide_in(kFromLeft, 1), 0.4, "bbr bbr bbr"},
    {"SlideInRight", slide_in(kFromRight, 1), 0.4, "rbb rbb rbb"},
    {"SlideInTop", slide_in(kFromTop, 1), 0.4, "bbb bbb rrr"},
    {"SlideInBottom", slide_in(kFromBottom, 1), 0.4, "rrr bbb bbb"},
    {"Horizontal", horizontal_wipe(1), 0.3, "brr brr brr"},
    {"Vertical", vertical_wipe(1), 0.3, "bbb rrr rrr"},
    {"OutIn", out_in_wipe(1), 0.5, "bbb brb bbb"},
    {"RadialEarly", radial_wipe(1), 0.3, "brr brr rrr"},
    {"RadialLate", radial_wipe(1), 0.68, "brr brr bbb"},
    {"SplitColumns", split_columns(1), 0.3, ".r. rrr r.r"},
    {"SplitRows", split_rows(1), 0.7, "bb. .bb bb."},
    {"TilesOff", tiles_off(1), 0.5, ""},
};

class Transitions : public Stage, public testing::WithParamInterface<Look> {
protected:
    char colour_at(int x, int y) {
        director().draw(darkroom.canvas());
        const SDL_Surface& frame = darkroom.develop();
        // Counts in whole pixels of 32 bits, so the rows must follow each other without padding.
        // Red is read from bits 16 to 23 and blue from the lowest eight: 0x00FF0000 gives 'r', and
        // a pixel with neither above 128 counts as dark.
        const Uint32 pixel = static_cast<const Uint32*>(frame.pixels)[y * frame.w + x];
        return (pixel >> 16U & 0xFFU) > 128 ? 'r' : (pixel & 0xFFU) > 128 ? 'b' : '.';
    }

    std::string picture() {
        std::string rows;
        for (const int y : {96, 352, 672}) {
            for (const int x : {96, 544, 928}) rows += colour_at(x, y);
            rows += ' ';
        }
        return rows.substr(0, rows.size() - 1);
    }

    Darkroom darkroom{dynamic_cast<SdlAssets&>(assets()), kDesignSize};
};

TEST_P(Transitions, IsDrawnAsItsNameSays) {
    show<Red>();
    director().replace_scene(kBlue, GetParam().transition);
    pass(GetParam().at);
    if (GetParam().picture.empty()) {
        // Both scenes must show side by side within a row, in either order. The space between rows
        // keeps a pair from being matched across two of them.
        EXPECT_THAT(picture(), testing::AllOf(testing::HasSubstr("rb"), testing::HasSubstr("br")));
    } else {
        EXPECT_EQ(picture(), GetParam().picture);
    }
    // Brings the total to one step short of the full second, when blue must already cover all nine
    // points.
    pass(1 - GetParam().at - kStepSeconds);
    EXPECT_EQ(picture(), "bbb bbb bbb");
}

INSTANTIATE_TEST_SUITE_P(, Transitions, testing::ValuesIn(kLooks));

}  // namespace
}  // namespace quill
