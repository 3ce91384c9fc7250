/*
 * Checks the smaller parts of the shell: the screen of links to other games, the shared sprite,
 * sound and particle helpers, and members that nothing calls. The helpers are tried on a bare
 * parent node that let_pass steps by hand, while the screens run inside a TestGame. For the
 * uncalled members, a table names the scene to open, the call to make and the exact sounds or log
 * lines expected, and running finds the object in the scene on show.
 */
#include "case1/room3/case_1_investigation_3.h"
#include "common/sprites.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "shell/title/language_popup.h"
#include "shell/title/settings_panel.h"
#include "shell/utilities.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::ElementsAre;

// Steps the node directly, because a parent that belongs to no scene is not stepped by the game.
void let_pass(Node& node, double seconds) {
    for (long steps = steps_in(seconds); steps > 0; --steps) node.step();
}

TEST(MoreGamesScreen, EachTileFollowsItsLinkAndTheArrowLeadsToTheCaseMap) {
    TestGame game;
    game.start_at("GamesLink_Screen");
    for (const std::string& tile : numbered("game%d.png", 1, 4)) game.tap(tile);
    // Hits no tile: it adds neither a link here nor a sound to the count below, which is four
    // tiles plus the arrow.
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
    // The sprite starts at scale 2, so ending at 1 below shows that the effect sets the scale
    // itself and doesn't return to the earlier one.
    EXPECT_EQ(sprite->box().width(), 2 * sprite->size().width);

    // Gives the sprite a running action for the effect to replace; a pulse still at work would
    // disturb the exact scales expected below.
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
        // The particle system is the node added last. The cast to a reference throws if it is
        // something else, which fails the test.
        EXPECT_GT(dynamic_cast<ParticleSystem&>(*parent.family().back()).particle_count(), 0U);
    }
    EXPECT_THAT(game.sounds(), ElementsAre("TapButton.mp3", "particle 1.mp3", "PARTICLE.mp3"));
    EXPECT_NO_THROW(game.step()) << "an asset is missing";
}

/// The one of that class in the running scene.
template <class T>
T& running() {
    // Returns the first match in family order and throws when there is none, so a row that names
    // the wrong scene fails instead of using a null pointer.
    for (Node* node : director().running_scene()->family()) {
        if (auto* found = dynamic_cast<T*>(node)) return *found;
    }
    throw std::logic_error("not in the running scene");
}

// Members that nothing calls: what each plays or logs when it is called all the same. The title screen's rows run with
// its language popup open.
TEST(UncalledMembers, PlayOrLogWhatTheyShould) {
    constexpr Vec2 kAt{300, 200};
    // Spells out kAt as the members log it, so the two have to change together.
    const std::string logged = "0.000 log x= 300.000000  y = 200.000000";
    const auto panel = [] { return &running<Tovi_setting_panel>(); };
    const auto popup = [] { return &running<LanguageSelection>(); };
    struct Case {
        const char* member;
        const char* scene;
        // Finds its object when it runs, not when the table is built, since no game or scene
        // exists at that point.
        std::function<void()> call;
        std::vector<std::string> heard;
    };
    // clang-format off
    const Case cases[] = {
        {"scannig_comp", "case_1_investigation_3", [] { running<case_1_investigation_3>().scannig_comp(1); },
         {"0.000 sound scanning over-1.mp3"}},
        {"panel touch began", "Mainscreen", [&] { EXPECT_NE(panel()->touch_began(kAt), TouchClaim::None); }, {}},
        {"panel touch moved", "Mainscreen", [&] { panel()->touch_moved(kAt); }, {}},
        {"panel touch ended", "Mainscreen", [&] { panel()->touch_ended(kAt); }, {logged}},
        {"popup touch began", "Mainscreen", [&] { EXPECT_NE(popup()->touch_began(kAt), TouchClaim::None); }, {}},
        {"popup touch moved", "Mainscreen", [&] { popup()->touch_moved(kAt); }, {}},
        {"popup touch ended", "Mainscreen", [&] { popup()->touch_ended(kAt); }, {logged}},
    };
    // clang-format on
    for (const Case& member : cases) {
        SCOPED_TRACE(member.member);
        TestGame game({.log = true});
        game.start_at(member.scene);
        if (game.scene() == "Mainscreen") game.tap("Multi_Button.png");
        game.clear_events();
        member.call();
        // Compares the whole list, so a row with nothing in heard demands that the call neither
        // plays nor logs.
        EXPECT_EQ(game.timeline({"sound", "log"}), member.heard);
    }
}

}  // namespace
}  // namespace quill
