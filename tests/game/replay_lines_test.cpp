#include "engine/stage.h"

namespace quill {
namespace {

using testing::ElementsAre;

struct Quiet : Layer {};

class ReplayLines : public Stage {
protected:
    ReplayLines() {
        show<Quiet>();
        game.clear_events();
    }
};

/// Every sound of the game plays at gain 1, pitch 1 and pan 0, so only an effect of the test's own shows that each
/// field of the line stands in its place.
TEST_F(ReplayLines, ASoundGivesTheEffectsVolumeThenItsOwnGainPitchAndPan) {
    audio().set_effects_volume(0.8f);
    audio().play_effect("Tap.mp3", {.pitch = 1.5f, .pan = -0.25f, .gain = 0.5f});
    audio().play_effect("police.mp3", {.loop = true, .pitch = 0.75f, .pan = 1, .gain = 0.2f});
    EXPECT_THAT(game.events("sound"),
                ElementsAre("sound \"Tap.mp3\" 0.80 0.50 1.50 -0.25", "sound \"police.mp3\" 0.80 0.20 0.75 1.00 loop"));
}

}  // namespace
}  // namespace quill
