/*
 * Plays the opening of the second case in a simulated game and compares what happens with fixed
 * lists: the call and the drive, the hotel counter, the note and the change to the rooms. Times in
 * a story count from the last clear_events, so a Stopwatch is made right after that call and both
 * share one zero. Most checks need exact moments, so the helpers wait up to a moment rather than
 * for a length of time. The last test runs the walkthrough script over the same stretch.
 */
#include <cmath>

#include "common/progress.h"
#include "common/sprites.h"
#include "shell/scene_table.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Taps go to these points rather than to pictures, so that they can also be made while nothing
// stands there. The tests check that the arrow, the note and the help button do stand at them.
constexpr Vec2 kArrow{305, 155};
constexpr Vec2 kCounterNote{385, 379};
constexpr Vec2 kHelpButton{970, 710};

/// Counts the game's time from the moment it is made.
class Stopwatch {
public:
    // Keeps a reference, so the game must outlive the stopwatch, also when open_from_the_map
    // returns one.
    explicit Stopwatch(TestGame& game) : game_(game), start_(game.time()) {}

    void wait_until(double moment) {
        // The wait is worked out from the start, so time spent on taps in between is absorbed
        // instead of adding up. After tries that end at 1.6, waiting until 20.0 steps through 18.4
        // seconds. A moment already past gives a count of zero or less, and nothing is stepped.
        for (long steps = std::lround((moment - (game_.time() - start_)) * kStepsPerSecond); steps > 0; --steps) {
            game_.step();
        }
    }

private:
    TestGame& game_;
    double start_;
};

/// Comes to the case as a player does, by the case map. The events begin with the tap on the case's point.
Stopwatch open_from_the_map(TestGame& game) {
    game.launch();
    game.set("case_level", 2);
    game.open("LevelScreen");
    game.drag({160, 200}, {960, 200});  // to the map's left end, where the second case lies
    // Drops what the launch, the map and the drag have left, and sets the zero of the story. The
    // clock has to follow before the game is stepped again.
    game.clear_events();
    Stopwatch clock(game);
    game.tap("lvl_point_2.png");
    return clock;
}

/// Taps everything that could ever take a tap, and presses the back key.
void try_everything(TestGame& game) {
    for (const Vec2 place : {kArrow, kCounterNote, kHelpButton}) game.tap(place);
    // Meant for stretches with input off: at the counter, the back key would give the case up.
    game.back();
}

// Other kinds of events are left out, so that the exact lists below name just these five.
std::vector<std::string> story_of(const TestGame& game) {
    return game.timeline({"scene", "sound", "silence", "input", "store"});
}

/// What the car's body looks like changes as its lights flash.
Vec2 place_of_car(TestGame& game) {
    for (const SpriteView& view : game.sprites()) {
        // The tyres' pictures begin like the body's, so they have to be ruled out by their longer
        // prefix.
        if (view.picture.starts_with("case_2_police-car-") && !view.picture.starts_with("case_2_police-car-tire")) {
            return view.centre;
        }
    }
    // Without a car the result is the default point, which the counter test compares with to see
    // that the car is gone.
    return {};
}

TEST(Case2Intro, TheCallAndTheDriveRunOnTheirOwnUntilTheArrowShows) {
    TestGame game;
    Stopwatch clock = open_from_the_map(game);
    // The last try ends at 38.9, just before input comes on at 39.0. The exact list below then
    // shows that none of the tries left a trace.
    for (const double moment : {1.5, 20.0, 31.5, 38.8}) {  // each try takes a tenth of a second
        clock.wait_until(moment);
        try_everything(game);
    }
    clock.wait_until(39.1);
    EXPECT_THAT(
        story_of(game),
        ElementsAre("0.000 store case_level_2 2", "0.000 input off", "0.000 sound level_viewtap.mp3",
                    "0.000 scene case_2 \"split into rows\" 1.0", "2.000 sound phone_ringing.mp3",
                    "8.200 sound Hello, detective Poul_2.mp3", "10.500 sound yes  officer what can i help you?.mp3",
                    "13.300 sound i have one case for you,,1.mp3",
                    "15.200 sound A gang of serial killer are killed innocent people._1.mp3",
                    "27.000 sound ok let's go.mp3", "31.000 sound police.mp3", "39.000 input on"));
    std::vector<std::string> looping;
    // A repeated sound's event ends in "loop". The siren has to be the one such sound, so neither
    // the ringing nor a spoken line may repeat.
    std::ranges::copy_if(game.events("sound"), std::back_inserter(looping),
                         [](const std::string& sound) { return sound.ends_with("loop"); });
    EXPECT_THAT(looping, ElementsAre(testing::StartsWith("sound \"police.mp3\"")));
}

TEST(Case2Intro, EachBubbleIsUpWhileItsWordsAreSpoken) {
    // The moments lie between the starts of the sounds: 9 falls between the lines that begin at
    // 8.2 and 10.5, 25 between those at 15.2 and 27. At 7.9 nobody has spoken yet, and at 30 the
    // last bubble is gone before the siren starts at 31.
    const struct {
        double moment;
        std::vector<std::string> bubbles;
    } moments[] = {
        {7.9, {}},
        {9, {"case_2_intro-message_1.png"}},
        {11, {"case_2_intro-message_2.png"}},
        {14, {"case_2_intro-message_3.png"}},
        {25, {"case_2_intro-message_4.png"}},
        {28, {"case_2_intro-message_5.png"}},
        {30, {}},
    };
    TestGame game;
    Stopwatch clock = open_from_the_map(game);
    for (const auto& [moment, bubbles] : moments) {
        clock.wait_until(moment);
        // Gathers every bubble in view, so one left over from the line before fails the comparison
        // as well.
        std::vector<std::string> shown;
        for (const std::string& picture : game.pictures()) {
            if (picture.starts_with("case_2_intro-message_")) shown.push_back(picture);
        }
        EXPECT_EQ(shown, bubbles) << "at " << moment;
    }
}

TEST(Case2Intro, TheArrowAtTheHotelLeadsToTheCounter) {
    TestGame game;
    Stopwatch clock = open_from_the_map(game);
    clock.wait_until(39);
    EXPECT_EQ(game.place_of("case_2_comodor_bg.png"), kCentre);
    EXPECT_EQ(place_of_car(game), (Vec2{386, 136}));
    std::vector<Vec2> tyres;
    for (const SpriteView& view : game.sprites()) {
        if (view.picture == "case_2_police-car-tire_1.png") tyres.push_back(view.centre);
    }
    EXPECT_THAT(tyres, ElementsAre(Vec2{372, 33}, Vec2{156, 33}));
    EXPECT_EQ(game.find("case_2_police-officer.png")->scale, 1);
    EXPECT_EQ(game.place_of("up-arrow.png"), kArrow);
    for (const char* gone : {"case_2_intro-mobile-1.png", "case_2_intro_mobile_signal_1.png",
                             "case_2_computer-signal_1.png", "Description.png"}) {
        EXPECT_THAT(game.pictures(), Not(Contains(gone)));
    }

    game.tap(kHelpButton);  // not there yet
    // Clears the tries before the arrow, so that the story starts at zero with the tap on it.
    game.clear_events();
    game.tap(kArrow);
    game.wait(0.5);
    EXPECT_THAT(story_of(game), ElementsAre("0.000 silence", "0.000 sound select.mp3", "0.000 input off",
                                            "0.000 store case_2[1] 2", "0.500 input on"));
    // The counter belongs to the same scene as the drive, which is why the story above has no
    // scene event.
    EXPECT_EQ(game.scene(), "case_2");
    EXPECT_EQ(game.place_of("case_2_hotel-counter.png"), kCentre);
    EXPECT_EQ(game.place_of("case_2_counter-note.png"), kCounterNote);
    EXPECT_EQ(game.place_of("Description.png"), kHelpButton);
    EXPECT_EQ(place_of_car(game), Vec2{});
    for (const char* gone :
         {"case_2_police-car-tire_1.png", "case_2_police-officer.png", "case_2_hotel-name.png", "up-arrow.png"}) {
        EXPECT_THAT(game.pictures(), Not(Contains(gone)));
    }
}

TEST(Case2Intro, TheNoteLeadsThroughRoom12IntoTheRoomsWithNothingToBeDoneMeanwhile) {
    // The note gives way at 6.0, so 5.5 and 6.1 stand on either side of the change. The last try
    // ends at 9.9, before input returns at 10.0.
    const struct {
        double moment;
        std::string background;
        bool note_is_read;
    } moments[] = {
        {0.5, "case_2_hotel-counter.png", true},  {5.5, "case_2_hotel-counter.png", true},
        {6.1, "case_2_hotel-room-12.png", false}, {8.2, "case_2_room-bg-1.png", false},
        {9.8, "case_2_room-bg-1.png", false},  // and the try takes a tenth of a second
    };
    TestGame game;
    game.start_at("case_2", 2, {1});
    game.clear_events();
    Stopwatch clock(game);
    game.tap(kCounterNote);
    for (const auto& [moment, background, note_is_read] : moments) {
        clock.wait_until(moment);
        EXPECT_EQ(game.place_of(background), kCentre) << moment;
        EXPECT_EQ(game.shows("case_2_counter-note-popup.png"), note_is_read) << moment;
        try_everything(game);
    }
    EXPECT_EQ(game.find("case_2_police-officer.png")->scale, 3);
    EXPECT_EQ(game.place_of("case_2_police-officer.png"), (Vec2{339, 209}));
    EXPECT_FALSE(game.takes_input());
    // Progress already points to the rooms here, although the scene changes only at 10.0: step 2
    // is stored with the tap on the note.
    EXPECT_EQ(scene_in_progress(), Route::Case2Investigation);

    clock.wait_until(10.1);
    const auto story = story_of(game);
    // Taking the first seven entries is undefined on a shorter story, so the length is checked
    // first and ends the test if it falls short.
    ASSERT_GE(story.size(), 7U);
    EXPECT_THAT(std::span(story).first(7),
                ElementsAre("0.000 sound select.mp3", "0.000 input off", "0.000 store case_2[1] 1",
                            "0.000 store case_2[2] 2", "6.000 sound homepage02.mp3", "10.000 input on",
                            "10.000 scene case_2_investigation \"slide in from the left\" 2.0"));
}

TEST(Case2Intro, ComingBackOpensAtTheCounterAndTheHelpScreenLeadsBackThere) {
    TestGame game;
    game.launch();
    game.set("case_2[1]", 2);
    game.open("LevelScreen_Help");
    // Each round ends on the help screen where it began, so the second one repeats the trip from a
    // counter reached by way of the help button.
    for (int trip = 0; trip < 2; ++trip) {
        game.clear_events();
        game.back();
        EXPECT_EQ(game.place_of("case_2_hotel-counter.png"), kCentre);
        EXPECT_EQ(game.place_of("case_2_counter-note.png"), kCounterNote);
        EXPECT_EQ(game.place_of("Description.png"), kHelpButton);
        game.wait(5);
        EXPECT_THAT(game.sounds(), IsEmpty());
        const auto story = story_of(game);
        // Whatever comes before the change of scene is skipped. If that line is missing, the
        // search gives the end, the list is empty and the match fails.
        EXPECT_THAT(
            std::vector(std::ranges::find(story, "0.000 scene case_2 \"counter-clockwise radial progress wipe\" 1.0"),
                        story.end()),
            ElementsAre("0.000 scene case_2 \"counter-clockwise radial progress wipe\" 1.0", "0.000 input off",
                        "1.000 input on"));

        game.tap(kHelpButton);
        EXPECT_THAT(game.sounds(), ElementsAre("play_btn.mp3"));
        game.wait(1.5);
        EXPECT_EQ(game.scene(), "LevelScreen_Help");
    }
}

TEST(Case2Intro, TheBackKeyAtTheCounterGivesTheCaseUpSoThatItStartsWithTheCallAgain) {
    TestGame game;
    Stopwatch clock = open_from_the_map(game);
    clock.wait_until(39);
    game.tap(kArrow);
    game.wait(0.5);
    game.clear_events();
    game.back();
    const auto story = story_of(game);
    EXPECT_THAT(std::span(story).first(2), ElementsAre("0.000 silence", "0.000 input off"));
    EXPECT_THAT(story, Contains("0.000 scene LevelScreen \"fade\" 1.0"));
    game.wait(1.5);
    // The flag falls from 2 back to 1, and with it the way straight to the counter.
    EXPECT_EQ(game.key("case_2[1]"), 1);

    game.drag({160, 200}, {960, 200});
    game.tap("lvl_point_2.png");
    // The phone rings 2.0 seconds after the tap on the map, so 2.5 is enough to hear it. The first
    // call's ringing was cleared above.
    game.wait(2.5);
    EXPECT_THAT(game.sounds(), Contains("phone_ringing.mp3"));
}

TEST(Case2Walkthrough, LeadsFromTheLaunchThroughTheCounterIntoTheRooms) {
    const std::vector<std::string> script = read_script(walkthrough(2));
    const auto rooms = std::ranges::find(script, "expect scene case_2_investigation");
    // The loop runs up to and including the found line, so it must exist, or the loop would read
    // past the end of the script.
    ASSERT_NE(rooms, script.end());
    TestGame game;
    for (auto line = script.begin(); line <= rooms; ++line) {
        game.run(*line);
    }
    EXPECT_EQ(scene_in_progress(), Route::Case2Investigation);
}

}  // namespace
}  // namespace quill
