/*
 * Checks the hub of case 1 at each of its stages: the intro, the way to the store room, the drive
 * to Torvane's house and the drive to the arrest. The intro tests enter with no stage set, while
 * the later ones set the stage by hand and open the hub directly. Many checks come in pairs just
 * before and just after a change, so a shift in timing of a fraction of a second is enough to fail
 * them.
 */
#include "case1/run_state.h"
#include "support/test_game.h"

namespace quill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Tapped by place and not by picture, because the arrow there is still hidden when the tests tap
// it.
constexpr Vec2 kVictimsDoor{297, 225};

/// The hub at a stage that the rooms before it would have set.
void start_at_stage(TestGame& game, Case1Stage stage) {
    // Same order as for the arrest: launch, then stage, then a clean record, so that the timeline
    // starts with the hub's own events.
    game.launch();
    case_1_count_step = stage;
    game.clear_events();
    game.open("case_1");
}

TEST(Case1Intro, TellsTheCallAndTheFlightInItsOwnTime) {
    TestGame game;
    game.start_at("case_1");
    // Half a second beyond the last expected event, input on at 41.5.
    game.wait(42);
    EXPECT_THAT(game.timeline({"sound", "silence", "input"}),
                ElementsAre("0.000 input off", "2.000 sound HeliCopter1.mp3", "11.000 silence",
                            "11.000 sound phone_ringing.mp3", "13.000 sound i am Sarah.mp3",
                            "19.000 sound it's an emergency call_2.mp3", "24.500 sound plane.mp3",
                            "31.500 sound Police_Siti.mp3", "38.500 sound victim's_house_3.mp3", "41.500 input on"));
    // The officer and the agent come by their reveal steps, at the house.
    EXPECT_TRUE(game.shows("police.png"));
    EXPECT_TRUE(game.shows("agent.png"));
    EXPECT_TRUE(game.shows("agent_talk.png"));
    EXPECT_TRUE(game.shows("enter_arrow.png"));
}

TEST(Case1Intro, ItsPeopleComeOnlyAtTheHouse) {
    // Unlike the arrest's lists, these cover only the people and phone pictures named below; the
    // backgrounds are not checked. The empty row at 35 seconds pins down that the officer comes
    // after that and not before.
    const std::pair<double, std::vector<std::string>> moments[] = {
        {15, {"case_1_cellphone.png", "cellphone_message.png"}},
        {20, {"case_1_cellphone.png", "plane_officer_message.png"}},
        {35, {}},
        {36, {"police.png"}},
        {37, {"police.png", "agent.png"}},
    };
    const std::vector<std::string> people = {
        "case_1_cellphone.png",      "cellphone_sound.png", "cellphone_message.png",
        "plane_officer_message.png", "police.png",          "agent.png"};
    TestGame game;
    game.start_at("case_1");
    double now = 0;
    for (const auto& [moment, expected] : moments) {
        game.wait(moment - now);
        now = moment;
        for (const std::string& picture : people) {
            // Tests both ways: a listed picture must show and an unlisted one must not.
            EXPECT_EQ(game.shows(picture), std::ranges::count(expected, picture) == 1) << picture << " at " << moment;
        }
    }
}

TEST(Case1Hub, TheHiddenEnterArrowTakesATapAsSoonAsTheTransitionEnds) {
    TestGame game;
    game.start_at("LevelScreen");
    game.wait(2.5);  // while the map unfolds
    game.tap("lvl_point_1.png");
    game.wait(1);  // the case map's transition has ended by now
    // Barely a second into the hub, long before the intro would end at 41.5, the tap already leads
    // into the first room.
    game.tap(kVictimsDoor);
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "case_1_investigation");
    EXPECT_TRUE(game.has_done(1, 50));
}

TEST(Case1Hub, AfterTheStudyOnlyTheArrowToTheStoreRoomLeadsOn) {
    TestGame game;
    start_at_stage(game, Case1Stage::Room1Done);
    game.wait(2);
    EXPECT_TRUE(game.takes_input());
    // The same tap and the same short wait that change the scene in the test above must change
    // nothing at this stage.
    game.tap(kVictimsDoor);
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "case_1");

    game.tap("r-arrow.png");
    EXPECT_EQ(game.scene(), "case_1_investigation_2");
    // The stage was set by hand, so the first room's entry step, 50, was never marked; only the
    // arrow's own step, 51, is.
    EXPECT_FALSE(game.has_done(1, 50));
    EXPECT_TRUE(game.has_done(1, 51));
}

TEST(Case1Hub, RemembersTheStageForTheRunButNotAcrossLaunches) {
    {
        // The inner scope ends the first game before the second is launched, which makes them two
        // separate runs.
        TestGame game;
        start_at_stage(game, Case1Stage::Room1Done);
        game.wait(2);
        game.back();
        game.wait(1.5);
        EXPECT_EQ(game.scene(), "LevelScreen");
        game.wait(2.5);
        game.tap("lvl_point_1.png");
        game.wait(1.5);
        EXPECT_TRUE(game.shows("r-arrow.png")) << "stage 2 again, not the intro";
    }
    TestGame again;
    again.start_at("case_1");
    again.wait(3);
    // The plane's background belongs to the intro, so the second run has begun from the start.
    EXPECT_TRUE(again.shows("msi_plane_BG.png"));
}

TEST(Case1Hub, AtTorvanesHouseThePoliceDriveUpAndTheArrowShowsLate) {
    TestGame game;
    start_at_stage(game, Case1Stage::Room2Done);
    EXPECT_FALSE(game.shows("police_car.png")) << "still off to the left";
    game.wait(4.9);
    EXPECT_EQ(game.place_of("police_car.png"), Vec2(222, 79));
    EXPECT_FALSE(game.shows("up-arrow.png"));
    // Goes from 4.9 to 5.1 seconds, either side of the moment when the arrow shows and input comes
    // on.
    game.wait(0.2);
    EXPECT_TRUE(game.shows("up-arrow.png"));
    EXPECT_EQ(game.place_of("up-arrow.png"), Vec2(512, 225));
    EXPECT_THAT(game.timeline({"sound", "input"}),
                ElementsAre("0.000 input off", "0.000 sound Police_Siti.mp3", "5.000 input on"));
}

TEST(Case1Hub, AfterTheLastRoomThePoliceDriveToTheArrest) {
    TestGame game;
    start_at_stage(game, Case1Stage::Room3Done);
    EXPECT_TRUE(game.shows("case_1_step_4_msg.png"));
    game.wait(4);
    // Restarts the record, so the timeline below counts from the tap on the arrow and not from the
    // opening of the hub.
    game.clear_events();
    game.tap("r-arrow.png");
    EXPECT_FALSE(game.shows("case_1_step_4_msg.png"));
    // The drive has two legs of about five seconds, each with its own siren. Halfway, the
    // background changes and the car is back out of view for the second.
    game.wait(5);
    EXPECT_TRUE(game.shows("case_1_last_bg.jpg"));
    EXPECT_FALSE(game.shows("police_car.png")) << "off to the left again";
    game.wait(5.15);
    EXPECT_TRUE(game.shows("case_1_last_step.png"));
    EXPECT_EQ(game.scene(), "case_1");
    // The scene changes between 10.15 and 10.25 seconds after the tap.
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "case_1_investigation_2");
    EXPECT_THAT(
        game.timeline({"sound", "silence"}),
        ElementsAre("0.000 sound hair-colour-done.mp3", "0.000 sound Police_Siti.mp3", "5.000 sound Police_Siti.mp3"));
    // The drive stores nothing; case 2 is opened only later, by the arrest's ending.
    EXPECT_THAT(game.events("store"), IsEmpty());
}

}  // namespace
}  // namespace quill
