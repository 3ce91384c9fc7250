#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <thread>

#include "platform/desktop/disk_save_file.h"
#include "platform/problem_log.h"
#include "support/scratch_folder.h"

extern char** environ;  // NOLINT: the C library's own

namespace quill {
namespace {

namespace fs = std::filesystem;

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr auto kLongestWait = std::chrono::seconds(60);

/// One of the game's programs in a process of its own: what it is told comes on its standard input, and what it says is
/// kept in files of its own, away from the save.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
        std::signal(SIGPIPE, SIG_IGN);  // a program that has ended is told no more
        int input[2] = {-1, -1};
        if (pipe2(input, O_CLOEXEC) != 0) return;
        const std::string out = logs_ / "out";
        const std::string err = logs_ / "err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& argument : arguments_) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&process_, argv[0], &actions, nullptr, argv.data(), environ) != 0) process_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        input_ = input[1];
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        close_input();
        if (process_ > 0 && !status_) kill();
    }

    void say(std::string_view lines) const {
        while (!lines.empty()) {
            const ssize_t written = write(input_, lines.data(), lines.size());
            if (written <= 0) return;
            lines.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    /// Whether it has printed a line, and so launched the game, before it ended.
    bool has_launched() {
        for (const auto until = std::chrono::steady_clock::now() + kLongestWait;
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (!read_file(logs_ / "out").empty()) return true;
            if (has_ended()) return false;
        }
        return false;
    }
    /// Tells it that there is no more to do, and waits for its exit status; -1 if it had to be killed.
    int finish() {
        close_input();
        for (const auto until = std::chrono::steady_clock::now() + kLongestWait;
             !has_ended() && std::chrono::steady_clock::now() < until;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!has_ended()) kill();
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }
    void kill() {
        if (has_ended()) return;
        ::kill(process_, SIGKILL);
        waitpid(process_, &status_.emplace(), 0);
    }
    /// Its standard error.
    [[nodiscard]] std::string said() const { return read_file(logs_ / "err"); }

private:
    bool has_ended() {
        if (process_ <= 0) status_ = 127 << 8;
        if (!status_ && waitpid(process_, &status_.emplace(), WNOHANG) == 0) status_.reset();
        return status_.has_value();
    }
    void close_input() {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }

    std::vector<std::string> arguments_;
    ScratchFolder logs_;
    pid_t process_ = 0;
    int input_ = -1;
    std::optional<int> status_;
};

std::string program(std::string_view name) {
    return std::string(QUILLMORA_BIN) + "/" + std::string(name);
}

/// The replay tool on the save, playing what it is told on its standard input.
std::vector<std::string> replay_on(const fs::path& save) {
    return {program("replay"), "--save", save, "-"};
}

/// A player who has opened all three cases and is in the middle of the first.
const SavedValues kReturningPlayer{{"case_1[7]", 2}, {"case_level", 3}, {"case_level_2", 3}, {"temp", 1}};

/// Writes the returning player's save with one record that makes no sense, and gives what it then holds.
std::string write_save_read_in_part(const fs::path& save) {
    ProblemLog unused;
    DiskSaveFile(save, unused).save(kReturningPlayer);
    std::string text = read_file(save);
    text.replace(text.find("\"case_1[7]\" 2"), 13, "\"case_1[7]\" two");
    write_file(save, text);
    return text;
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
        ASSERT_TRUE(game.has_launched()) << game.said();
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
    const auto before = contents_of(folder.path());

    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* script;
    } seconds[] = {
        {"replay", replay_on(save), "set case_level 1\nwait 11\n"},
        {"quillmora", {program("quillmora"), "--save", save}, ""},
    };
    for (const auto& second : seconds) {
        SCOPED_TRACE(second.name);
        Program game(second.arguments);
        game.say(second.script);
        EXPECT_EQ(game.finish(), 1);
        EXPECT_EQ(game.said(), in_use(second.name, save));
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
                UnorderedElementsAre("another.txt", "progress.txt", "progress.txt.new-Ab12Cd"));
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

    Program next(replay_on(save));
    next.say("open LevelScreen\n");
    EXPECT_EQ(next.finish(), 0);
    EXPECT_EQ(next.said(), "");
    EXPECT_EQ(saved_in(save).at("case_1[7]"), 1);
    std::vector<std::string> left = others;
    left.emplace_back("progress.txt");
    EXPECT_THAT(names_in(folder.path()), UnorderedElementsAreArray(left));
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
