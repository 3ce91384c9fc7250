/*
 * Plays the title screen with its settings fan and its language popup. Taps go to fixed points or
 * to the centre of a named picture, and the results are read from the events, the mixer, the
 * sprites and the stored keys. Waits matter here: the fan, the popup and the buttons each need
 * time before they answer, and several tests tap just before and just after that moment.
 */
#include <climits>
#include <set>

#include "common/sprites.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kPlay{488, 285};
constexpr Vec2 kGear{940, 70};

// Expects the fan to be folded, since the gear toggles it. Clearing the events at the end lets a
// test list just what its own taps cause.
void open_fan(TestGame& game) {
    game.tap(kGear);
    game.wait(1.3);
    game.clear_events();
}

TEST(TitleScreen, FollowsTheLoadingScreenAndLeadsToTheCaseMap) {
    TestGame game;
    game.wait(11);
    EXPECT_THAT(game.timeline({"scene", "sound"}),
                ElementsAre("0.000 scene Loading_Screen", "10.000 sound HeliCopter4.mp3", "10.000 scene Mainscreen"));
    EXPECT_EQ(game.mixer().effects_volume, 0.3f);

    game.clear_events();
    game.back();
    // 90 units to the right is beside the play button. The exact list below proves that this tap
    // does nothing and that the back key opens a dialog without leaving the screen.
    game.tap(kPlay + Vec2{90, 0});
    EXPECT_THAT(game.events(), ElementsAre("java extiDialog"));

    game.clear_events();
    game.tap(kPlay);
    // Times count from clear_events(), hence 0.000. The silence has to come before the click
    // sound, not after it.
    EXPECT_THAT(game.timeline({"silence", "sound", "scene"}),
                ElementsAre("0.000 silence", "0.000 sound play_btn.mp3",
                            "0.000 scene LevelScreen \"horizontal progress wipe\" 1.0"));
    EXPECT_EQ(game.mixer().effects_volume, 1);
}

TEST(TitleScreen, ShowsThePickedLanguageOrElseTheDevices) {
    using enum Language;
    // A stored number from 1 to 11 wins over the device's language. 0 and numbers out of range,
    // such as 12 or -1, fall back to the device, where German gives title 5. Italian and Other
    // share title 3 with English.
    const struct {
        int stored;
        Language device;
        int title;
    } cases[] = {
        {0, Arabic, 1}, {0, Chinese, 2},  {0, English, 3},  {0, French, 4},  {0, German, 5},       {0, Italian, 3},
        {0, Korean, 9}, {0, Japanese, 8}, {0, Russian, 10}, {0, Other, 3},   {0, Spanish, 11},     {1, German, 1},
        {6, German, 6}, {11, German, 11}, {12, German, 5},  {-1, German, 5}, {INT_MAX, German, 5}, {INT_MIN, German, 5},
    };
    for (const auto& [stored, device, title] : cases) {
        TestGame game({.language = device});
        // The rows with 0 leave the key unset, as it is for a player who has never picked a
        // language.
        if (stored != 0) game.set("set_language", stored);
        game.open("Mainscreen");
        EXPECT_THAT(game.pictures(), Contains(numbered("Language_title_%d.png", title))) << stored;
    }
}

TEST(SettingsPanel, FansOutAndFoldsUpEvenWhenTappedBeforeItHasSettled) {
    const auto places = [](TestGame& game) {
        std::vector<float> xs;
        for (const char* name : {"Setting", "Rate-Us", "Sound-On", "More", "Share"}) {
            xs.push_back(game.place_of("Setting_" + std::string(name) + ".png").x);
        }
        return xs;
    };
    TestGame game;
    game.start_at("Mainscreen");
    game.tap(kGear);
    game.wait(1);
    // This tap comes after 1 second, sooner than the 1.3 that the tests allow the fan to settle.
    game.tap(kGear);
    game.wait(1.3);
    EXPECT_THAT(places(game), testing::Each(kGear.x));

    // Opening once more shows that the early tap left no offset behind: the buttons stand exactly
    // 140 apart, from 940 down to 380.
    open_fan(game);
    EXPECT_THAT(places(game), ElementsAre(940, 800, 660, 520, 380));
}

TEST(SettingsPanel, EachButtonCallsTheActivityAndThenAllRestForASecond) {
    const std::string tap = "sound \"Tap.mp3\" 0.30 1.00 1.00 0.00";
    const std::pair<const char*, std::vector<std::string>> buttons[] = {
        {"Setting_Rate-Us.png", {tap, "java rateUs"}},
        {"Setting_More.png", {tap, "java moreGames"}},
        {"Setting_Share.png", {tap, tap, "java shareApp"}},
    };
    TestGame game;
    game.start_at("Mainscreen");
    open_fan(game);
    for (const auto& [picture, events] : buttons) {
        game.clear_events();
        game.tap(picture);
        game.wait(0.9);
        // At 0.9 seconds the buttons still rest, so the gear adds no event and the fan stays open.
        // The last 0.1 completes the second, and the next button in the loop answers.
        game.tap(kGear);
        game.wait(0.1);
        EXPECT_EQ(game.events(), events);
    }
}

TEST(SettingsPanel, AMutedGameStaysMutedUntilTheSoundIsSwitchedOnAgain) {
    TestGame game;
    // Reads the mixer anew at each call, so one name serves before and after each step.
    const auto volumes = [&] { return std::pair(game.mixer().music_volume, game.mixer().effects_volume); };
    game.start_at("Mainscreen");
    open_fan(game);
    // The picture shows the present state, not what a tap brings: tapping Sound-On mutes.
    game.tap("Setting_Sound-On.png");
    EXPECT_EQ(volumes(), std::pair(0.f, 0.f));

    game.tap(kPlay);
    game.wait(1);
    // Without the mute, the play button would have raised the effects to 1 and the title screen
    // would have set them to 0.3.
    EXPECT_EQ(volumes(), std::pair(0.f, 0.f)) << "on the case map";
    game.back();
    game.wait(1);
    EXPECT_EQ(volumes(), std::pair(0.f, 0.f)) << "back on the title screen";

    open_fan(game);
    game.tap("Setting_Sound-Off.png");
    // One tap makes both sounds: the first is still at volume 0, the second follows the switch and
    // is heard at 1.
    EXPECT_THAT(game.events(),
                ElementsAre("sound \"Tap.mp3\" 0.00 1.00 1.00 0.00", "sound \"Tap.mp3\" 1.00 1.00 1.00 0.00"));
    EXPECT_EQ(volumes(), std::pair(0.2f, 1.f));
    EXPECT_TRUE(game.shows("Setting_Sound-On.png"));
}

/// "picture over picture" for each of the title screen's sprites that is drawn over one of ours and overlaps it.
std::vector<std::string> drawn_over(const std::vector<SpriteView>& sprites, const std::set<std::string>& ours) {
    std::vector<std::string> found;
    for (auto below = sprites.begin(); below != sprites.end(); ++below) {
        if (!ours.contains(below->picture)) continue;
        // Sprites come in drawing order, so whatever follows in the list is drawn later and lies
        // on top. Two pictures of ours may overlap freely.
        for (auto above = below + 1; above != sprites.end(); ++above) {
            if (!ours.contains(above->picture) && above->box.intersects(below->box)) {
                found.push_back(above->picture + " over " + below->picture);
            }
        }
    }
    return found;
}

// What the panel and the popup show is theirs to the end: nothing of the title screen comes over it, and a tap on a
// button of the title under the popup's shield reaches the shield alone.
TEST(TitleScreen, ThePanelAndThePopupAreDrawnOverAllElseAndTakeTheTapsOnTheirButtons) {
    const std::set<std::string> panel = {"Setting_Setting.png", "Setting_Rate-Us.png", "Setting_Sound-On.png",
                                         "Setting_More.png", "Setting_Share.png"};
    std::set<std::string> popup = {"black_bg.png", "popup.png", "PopUp_Close.png"};
    for (int language = 1; language <= 11; ++language) popup.insert(numbered("Language_%d.png", language));

    TestGame game;
    game.start_at("Mainscreen");
    open_fan(game);
    EXPECT_THAT(drawn_over(game.sprites(), panel), IsEmpty());
    game.tap("Setting_More.png");
    EXPECT_THAT(game.events(), ElementsAre(testing::StartsWith("sound \"Tap.mp3\""), "java moreGames"));
    // Lets the second of rest after a tap pass, so that the next button answers.
    game.wait(1);

    game.tap("Multi_Button.png");
    game.wait(2);
    EXPECT_THAT(drawn_over(game.sprites(), popup), IsEmpty());
    game.clear_events();
    // Each tap goes to the centre of a picture that the shield covers. The shield answers with one
    // Tap.mp3 for each; a tap that got through to Multi_Button could show as a second popup, and
    // one on play as another scene.
    for (const char* under_the_shield : {"Multi_Button.png", "Setting_Setting.png", "play_buttton_3.png"}) {
        game.tap(under_the_shield);
    }
    EXPECT_THAT(game.sounds(), ElementsAre("Tap.mp3", "Tap.mp3", "Tap.mp3"));
    EXPECT_EQ(std::ranges::count(game.pictures(), "popup.png"), 1);
    EXPECT_EQ(game.place_of("Setting_Share.png").x, 380) << "the fan stays open";
    EXPECT_EQ(game.scene(), "Mainscreen");

    game.tap("Language_2.png");  // over the title
    EXPECT_EQ(game.key("set_language"), 2);
}

TEST(LanguagePopup, EachButtonStoresItsLanguageAndRebuildsTheTitle) {
    TestGame game;
    game.start_at("Mainscreen");
    for (int language = 1; language <= 11; ++language) {
        game.tap("Multi_Button.png");
        // One second is enough for the language buttons, though the close button takes longer.
        // After a pick there is no wait at all: the rebuilt title must show and answer at once.
        game.wait(1);
        game.tap(numbered("Language_%d.png", language));
        EXPECT_EQ(game.key("set_language"), language);
        EXPECT_TRUE(game.shows(numbered("Language_title_%d.png", language)));
        EXPECT_FALSE(game.shows("popup.png"));
    }
}

TEST(LanguagePopup, ShieldsTheTitleScreenUntilItIsClosed) {
    constexpr Vec2 kClose{815, 725};
    TestGame game;
    game.start_at("Mainscreen");
    game.tap("Multi_Button.png");
    // Drops the sound of the tap that opened the popup, so the three counted below belong to the
    // shield.
    game.clear_events();
    game.tap(kPlay);
    game.tap({510, 650});  // a language, but not shown yet
    game.wait(1.8);
    // At 1.8 seconds the popup already stands in the centre, but its close button does not answer
    // yet. The same tap 0.1 later closes it.
    game.tap(kClose);
    EXPECT_THAT(game.sounds(), ElementsAre("Tap.mp3", "Tap.mp3", "Tap.mp3"));
    EXPECT_THAT(game.events("scene"), IsEmpty());
    EXPECT_EQ(game.place_of("popup.png"), kCentre);

    game.wait(0.1);
    game.tap(kClose);
    EXPECT_FALSE(game.shows("popup.png"));
    game.tap(kPlay);
    EXPECT_EQ(game.scene(), "LevelScreen");
    // Neither the early tap on a language nor closing the popup has stored a choice.
    EXPECT_EQ(game.key("set_language"), 0);
}

}  // namespace
}  // namespace quill
