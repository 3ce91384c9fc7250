#include <gmock/gmock.h>

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "platform/desktop/disk_save_file.h"
#include "platform/problem_log.h"
#include "platform/returning_player.h"
#include "support/program.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

std::string program(std::string_view name) {
    return std::string(QUILLMORA_BIN) + "/" + std::string(name);
}

/// The replay tool on the save, playing what it is told on its standard input.
std::vector<std::string> replay_on(const fs::path& save) {
    return {program("replay"), "--save", save, "-"};
}

SavedValues saved_in(const fs::path& save) {
    ProblemLog unused;
    return DiskSaveFile(save, unused).load();
}

std::map<std::string, std::string> contents_of(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : names_in(folder)) contents[name] = read_file(folder / name);
    return contents;
}

std::string in_use(std::string_view program, const fs::path& save) {
    return std::string(program) + ": the save file " + save.string() +
           " is open in another game, so this one does not start\n";
}

/// A folder with the returning player's save in it.
class HeldSave : public testing::Test {
protected:
    HeldSave() { DiskSaveFile(save, unused).save(kReturningPlayer); }

    /// Has the replay tool launch the game, which then holds the save.
    static void launch(Program& game) {
        game.say("wait 0\n");
        ASSERT_TRUE(game.has_said_anything()) << game.said();
    }

    ScratchFolder folder;
    fs::path save = folder / "progress.txt";
    ProblemLog unused;
};

TEST_F(HeldSave, ASecondGameOnAnOpenSaveDoesNotStartTouchesNothingAndTheFirstSavesOn) {
    Program first(replay_on(save));
    ASSERT_NO_FATAL_FAILURE(launch(first));

    // What a game that started would set aside and save again, and clear away: a save read in part, as an editor may
    // leave it, and a draft, as a game killed in the middle of a save leaves it.
    write_save_read_in_part(save);
    write_file(folder / "progress.txt.new-Ab12Cd", "quillmora save 1\n");
    const fs::path link = folder / "linked.txt";
    fs::create_symlink("progress.txt", link);
    const auto before = contents_of(folder.path());

    const struct {
        const char* name;
        fs::path save;  ///< as the second game is given it
        std::vector<std::string> arguments;
        const char* script;
    } seconds[] = {
        {"replay", save, replay_on(save), "set case_level 1\nwait 11\n"},
        {"replay", link, replay_on(link), "set case_level 1\nwait 11\n"},
        {"quillmora", save, {program("quillmora"), "--save", save}, ""},
    };
    for (const auto& second : seconds) {
        SCOPED_TRACE(second.save.filename().string() + " in " + second.name);
        Program game(second.arguments);
        game.say(second.script);
        EXPECT_EQ(game.finish(), 1);
        EXPECT_EQ(game.said(), in_use(second.name, second.save));
        EXPECT_EQ(contents_of(folder.path()), before);
    }

    // A game on another save in the same folder is not in the way.
    Program beside(replay_on(folder / "another.txt"));
    beside.say("set lucky 7\n");
    EXPECT_EQ(beside.finish(), 0);
    EXPECT_EQ(beside.said(), "");

    first.say("open LevelScreen\n");  // which clears the flags, and saves them
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(first.said(), "");
    EXPECT_EQ(saved_in(save).at("case_1[7]"), 1);
    EXPECT_EQ(saved_in(save).at("case_level"), 3);
    EXPECT_EQ(saved_in(folder / "another.txt").at("lucky"), 7);
    EXPECT_THAT(names_in(folder.path()),
                UnorderedElementsAre("another.txt", "linked.txt", "progress.txt", "progress.txt.new-Ab12Cd"));
}

TEST_F(HeldSave, AKilledGameHoldsNothingAndTheNextClearsTheDraftsOfThatSaveAlone) {
    {
        Program killed(replay_on(save));
        ASSERT_NO_FATAL_FAILURE(launch(killed));
        killed.kill();
    }
    // As kills in the middle of saves leave them, beside what only looks like them.
    const std::vector<std::string> drafts = {"progress.txt.new-Ab12Cd", "progress.txt.new-000000"};
    const std::vector<std::string> others = {
        "other.txt.new-Ab12Cd",    "progress.txt.new-Ab12C",  "progress.txt.new-Ab12Cd7",
        "progress.txt.new-Ab-2Cd", "progress.txt.unreadable", "progress.txt.new-",
    };
    for (const auto& names : {drafts, others}) {
        for (const std::string& name : names) write_file(folder / name, "quillmora save 1\n");
    }
    fs::create_directory(folder / "progress.txt.new-Folder");
    fs::create_symlink("other.txt.new-Ab12Cd", folder / "progress.txt.new-Link00");

    // Through a link from elsewhere, to the save whose drafts lie beside it.
    fs::create_directory(folder / "elsewhere");
    fs::create_symlink("../progress.txt", folder / "elsewhere/progress.txt");
    Program next(replay_on(folder / "elsewhere/progress.txt"));
    next.say("open LevelScreen\n");
    EXPECT_EQ(next.finish(), 0);
    EXPECT_EQ(next.said(), "");
    EXPECT_EQ(saved_in(save).at("case_1[7]"), 1);
    std::vector<std::string> left = others;
    left.insert(left.end(), {"progress.txt", "progress.txt.new-Folder", "progress.txt.new-Link00", "elsewhere"});
    EXPECT_THAT(names_in(folder.path()), UnorderedElementsAreArray(left));
}

// Many games taking the save and letting it go as fast as they can, each holder removing the lock's name as it goes.
TEST_F(HeldSave, NoTwoGamesEverHoldItAtOnce) {
    constexpr int kGames = 8;
    constexpr int kTries = 2000;
    std::atomic<int> holding = 0;
    std::atomic<int> together = 0;
    std::atomic<int> holds = 0;
    {
        std::vector<std::jthread> games;
        for (int game = 0; game < kGames; ++game) {
            games.emplace_back([&] {
                ProblemLog problems;
                for (int n = 0; n < kTries; ++n) {
                    DiskSaveFile file(save, problems);
                    try {
                        file.hold();
                    } catch (const SaveInUse&) {
                        continue;
                    }
                    ++holds;
                    together += holding++ > 0 ? 1 : 0;
                    std::this_thread::yield();
                    --holding;
                }
                EXPECT_THAT(problems.lines, testing::IsEmpty());
            });
        }
    }
    EXPECT_EQ(together, 0) << "in " << holds << " holds";
    EXPECT_GT(holds, kGames);
    EXPECT_THAT(names_in(folder.path()), testing::ElementsAre("progress.txt"));
}

// What lies where the lock belongs may be no file to lock: the game says so, and plays on and saves as before.
TEST_F(HeldSave, AGameWhoseLockIsNoFileSaysSoAndPlaysOn) {
    const fs::path lock = folder / "progress.txt.lock";
    const struct {
        const char* what;
        std::function<void()> make;
    } odd_locks[] = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a pipe, which must keep nobody waiting", [&] { mkfifo(lock.c_str(), 0644); }},
        {"a link, whose end is not made", [&] { fs::create_symlink("elsewhere", lock); }},
    };
    for (const auto& odd : odd_locks) {
        SCOPED_TRACE(odd.what);
        odd.make();
        Program game(replay_on(save));
        game.say("open LevelScreen\n");
        EXPECT_EQ(game.finish(), 0);
        const std::string said = game.said();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, testing::StartsWith("replay: the save file " + save.string() +
                                              " cannot be locked (progress.txt.lock"));
        EXPECT_EQ(saved_in(save).at("case_1[7]"), 1);
        EXPECT_THAT(names_in(folder.path()), UnorderedElementsAre("progress.txt", "progress.txt.lock"));

        fs::remove(lock);
        DiskSaveFile(save, unused).save(kReturningPlayer);
    }
}

TEST_F(HeldSave, TwoGamesLaunchedAtOnceOnASaveReadInPartKeepItsBytes) {
    constexpr int kRounds = 12;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        for (const std::string& name : names_in(folder.path())) fs::remove(folder / name);
        const std::string damaged = write_save_read_in_part(save);
        std::optional<Program> games[2];
        for (auto& game : games) game.emplace(replay_on(save));
        for (auto& game : games) game->say("wait 1\n");

        int launched = 0;
        for (auto& game : games) {
            // The one that started second, if the first was still there, said why it did not.
            if (const int status = game->finish(); status == 0) {
                ++launched;
            } else {
                EXPECT_EQ(status, 1);
                EXPECT_EQ(game->said(), in_use("replay", save));
            }
        }
        EXPECT_GE(launched, 1);
        EXPECT_THAT(names_in(folder.path()), UnorderedElementsAre("progress.txt", "progress.txt.unreadable"));
        EXPECT_EQ(read_file(folder / "progress.txt.unreadable"), damaged);
        const SavedValues rest = saved_in(save);
        EXPECT_EQ(rest.at("case_level"), 3);
        EXPECT_FALSE(rest.contains("case_1[7]"));
    }
}

}  // namespace
}  // namespace quill
