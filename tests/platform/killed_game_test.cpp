#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <random>

#include "common/progress.h"
#include "engine/text.h"
#include "platform/desktop/disk_save_file.h"
#include "platform/problem_log.h"
#include "support/program.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;

constexpr int kKills = 200;

/// A killed process loses nothing that reached the kernel, so files in memory show the same as files on a disk, only
/// without waiting for it at every save.
fs::path fast_folder() {
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

/// Watches a folder for files renamed into it, from now on.
int watching(const fs::path& folder) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The draft's leaving is watched too: the kernel folds an event into an identical one still unread, and so two
    // renames in a row would count as one.
    inotify_add_watch(watch, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    return watch;
}

/// The replay tool, playing a script with a save file. Every save it finishes is its draft renamed over the file.
class Player {
public:
    Player(const fs::path& save, const fs::path& script)
        : save_name_(save.filename()),
          watch_(watching(save.parent_path())),
          game_({QUILLMORA_BIN "/replay", "--save", save, script}) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() { close(watch_); }

    [[nodiscard]] bool started() const { return game_.started(); }

    /// Returns once the game has finished that many saves, or has ended.
    void await_saves(int count) {
        while (saves_ < count && !game_.has_ended()) {
            pollfd watch{.fd = watch_, .events = POLLIN};
            poll(&watch, 1, /*milliseconds=*/10);
            count_saves();
        }
    }
    void kill() { game_.kill(); }
    /// How the game ended, once it has.
    [[nodiscard]] bool ended_well() { return game_.has_ended() && game_.finish() == 0; }
    [[nodiscard]] int saves() {
        count_saves();
        return saves_;
    }

private:
    void count_saves() {
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t length; (length = read(watch_, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                saves_ += (event->mask & IN_MOVED_TO) != 0 && event->len > 0 && event->name == save_name_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    std::string save_name_;
    int watch_;
    Program game_;
    int saves_ = 0;
};

/// A player who has opened all three cases, with every step flag at this value.
SavedValues returning_player(int flags) {
    SavedValues values{{std::string(keys::kSeeded), 1},
                       {std::string(keys::kHighestOpenCase), 3},
                       {std::string(keys::kCaseLastOpened), 3}};
    for (int case_number = 1; case_number <= 3; ++case_number) {
        for (int index = 1; index <= 60; ++index) values[StepFlag{case_number, index}.key()] = flags;
    }
    return values;
}

/// Every step flag of every case: 0 for one that the first launch never wrote.
std::vector<int> flags_of(const TestGame& game) {
    std::vector<int> flags;
    for (int case_number = 1; case_number <= 3; ++case_number) {
        for (int index = 1; index <= 60; ++index) flags.push_back(game.key(StepFlag{case_number, index}.key()));
    }
    return flags;
}

/// A stretch of play in which the game saves again and again.
struct Stretch {
    const char* name;
    SavedValues saved_before;
    std::string script;
    int lowest_open_case;  ///< which no kill may take away
};

TEST(KilledGame, AlwaysLoadsItsSaveAndNeverLocksAnOpenCase) {
    const Stretch stretches[] = {
        {"the first launch", {}, "wait 1\n", 1},
        // In the middle of a case, so that the reset changes every flag.
        {"the case map's reset", returning_player(2),
         "wait 10.5\ntap \"play_buttton_3.png\"\nwait 2.5\nexpect scene LevelScreen\n", 3},
        // Fresh from the map, so that every save is one of the case, its end or the way back to the map.
        {"the end of case 3", returning_player(1), read_file(walkthrough(3)), 3},
    };
    std::signal(SIGPIPE, SIG_IGN);
    const ScratchFolder scratch(fast_folder());
    const fs::path save = scratch / "save/progress.txt";
    const fs::path script = scratch / "stretch.replay";
    std::mt19937 random(8);

    for (std::size_t stretch_number = 0; stretch_number < std::size(stretches); ++stretch_number) {
        const Stretch& stretch = stretches[stretch_number];
        const auto start_afresh = [&] {
            fs::remove_all(save.parent_path());
            fs::create_directories(save.parent_path());
            ProblemLog unused;
            if (!stretch.saved_before.empty()) DiskSaveFile(save, unused).save(stretch.saved_before);
        };
        write_file(script, stretch.script);

        start_afresh();
        int saves_in_all = 0;
        {
            Player whole(save, script);
            ASSERT_TRUE(whole.started());
            whole.await_saves(std::numeric_limits<int>::max());
            ASSERT_TRUE(whole.ended_well()) << stretch.name;
            saves_in_all = whole.saves();
        }
        ASSERT_GT(saves_in_all, 40) << stretch.name << " should save at every step";

        const int kills = kKills / 3 + (stretch_number < kKills % 3 ? 1 : 0);
        for (int kill = 0; kill < kills; ++kill) {
            start_afresh();
            const int saves_before_kill = std::uniform_int_distribution(0, saves_in_all)(random);
            {
                Player killed(save, script);
                killed.await_saves(saves_before_kill);
                killed.kill();
            }
            const std::string moment = formatted("%s, killed after %d saves", stretch.name, saves_before_kill);

            ProblemLog problems;
            const SavedValues values = DiskSaveFile(save, problems).load();
            ASSERT_THAT(problems.lines, IsEmpty()) << moment;
            ASSERT_TRUE(stretch.saved_before.empty() || !values.empty()) << moment;

            TestGame game({.save = save});
            game.launch();
            ASSERT_EQ(game.key(keys::kSeeded), 1) << moment;
            ASSERT_GE(game.key(keys::kHighestOpenCase), stretch.lowest_open_case) << moment;
            ASSERT_THAT(flags_of(game), testing::Each(testing::AnyOf(1, 2))) << moment;
        }
    }
}

}  // namespace
}  // namespace quill
