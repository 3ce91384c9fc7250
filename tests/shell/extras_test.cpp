#include "common/sprites.h"
#include "engine/particle_system.h"
#include "shell/utilities.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::ElementsAre;

void let_pass(Node& node, double seconds) {
    for (long steps = steps_in(seconds); steps > 0; --steps) node.step();
}

TEST(MoreGamesScreen, EachTileFollowsItsLinkAndTheArrowLeadsToTheCaseMap) {
    TestGame game;
    game.start_at("GamesLink_Screen");
    for (const std::string& tile : numbered("game%d.png", 1, 4)) game.tap(tile);
    game.tap({530, 330});
    EXPECT_THAT(game.events("java"),
                ElementsAre("java game1_link", "java game2_link", "java game3_link", "java game4_link"));

    game.tap("Setting_Previous.png");
    EXPECT_EQ(game.scene(), "LevelScreen");
    EXPECT_EQ(game.sounds(), std::vector<std::string>(5, "level_viewtap.mp3"));
}

TEST(Utilities, ATapEffectTakesTheSpriteOverAndLeavesItAtFullSize) {
    const TestGame game;
    Node parent;
    Sprite* sprite = createSprite(parent, "close.png", {10, 20}, 3, 2, 0.5f);
    EXPECT_THAT(parent.family(), ElementsAre(&parent, sprite));
    EXPECT_EQ(sprite->box().width(), 2 * sprite->size().width);

    sprite->run(pulse());
    TapEffect(*sprite);
    let_pass(parent, 0.2);
    EXPECT_EQ(sprite->scale(), (Vec2{1.1f, 1.1f}));
    let_pass(parent, 0.5);
    EXPECT_EQ(sprite->scale(), (Vec2{1, 1}));
}

TEST(Utilities, TheirSoundsAndParticlesExist) {
    TestGame game;
    TapSound();
    for (const bool phase_complete : {false, true}) {
        Node parent;
        setParticle(parent, kCentre, phase_complete);
        let_pass(parent, 0.2);
        EXPECT_GT(dynamic_cast<ParticleSystem&>(*parent.family().back()).particle_count(), 0U);
    }
    EXPECT_THAT(game.sounds(), ElementsAre("TapButton.mp3", "particle 1.mp3", "PARTICLE.mp3"));
    EXPECT_NO_THROW(game.step()) << "an asset is missing";
}

}  // namespace
}  // namespace quill
