#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

#include "common/sprites.h"
#include "engine/store.h"
#include "platform/desktop/disk_save_file.h"
#include "platform/problem_log.h"
#include "platform/returning_player.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Saving : public testing::Test {
protected:
    SavedValues on_disk() { return DiskSaveFile(path, problems).load(); }

    ScratchFolder folder;
    std::filesystem::path path = folder / "new folder/progress.txt";
    ProblemLog problems;
    Observer nobody;
    DiskSaveFile file{path, problems};
};

/// While it lasts, no file can grow past a few bytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// A file system of a few pages that is really there, mounted over a folder in the mount table of a child process
/// alone, and reached from here through that child's view of the files. It goes with the child, however the test
/// ends, and nothing else ever sees it.
class SmallDisk {
public:
    static constexpr unsigned long kSize = 64 * 1024;

    explicit SmallDisk(const fs::path& mount_point) {
        // Made before the fork, since the child should do no more than system calls.
        const std::string uid_map = std::to_string(geteuid()) + ' ' + std::to_string(geteuid()) + " 1\n";
        const std::string gid_map = std::to_string(getegid()) + ' ' + std::to_string(getegid()) + " 1\n";
        int ready[2] = {-1, -1};
        int hold[2] = {-1, -1};
        if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(hold, O_CLOEXEC) != 0) {
            trouble_ = std::string("no pipe: ") + std::strerror(errno);
            for (const int end : {ready[0], ready[1]}) close(end);
            return;
        }
        const pid_t parent = getpid();
        child_ = fork();
        const int fork_error = errno;
        if (child_ == 0) {
            close(ready[0]);
            close(hold[1]);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(0);
            const Failure failure = mount_alone(mount_point.c_str(), uid_map, gid_map);
            (void)!write(ready[1], &failure, sizeof failure);
            close(ready[1]);
            // The mount lasts while this process does: until the test lets go of the other end.
            char byte = 0;
            while (read(hold[0], &byte, 1) > 0) {
            }
            _exit(0);
        }
        close(ready[1]);
        close(hold[0]);
        hold_ = hold[1];
        Failure failure{kNoChild, fork_error};
        if (child_ > 0 && read(ready[0], &failure, sizeof failure) != sizeof failure) failure = {kNoWord, 0};
        close(ready[0]);
        if (failure.step != kMounted) {
            trouble_ = std::string(kSteps[failure.step]) + (failure.error != 0 ? ": " : "") +
                       (failure.error != 0 ? std::strerror(failure.error) : "");
            return;
        }
        path_ = fs::path("/proc") / std::to_string(child_) / "root" / fs::absolute(mount_point).relative_path();
        struct statvfs disk {};
        if (statvfs(path_.c_str(), &disk) != 0 || disk.f_blocks * disk.f_frsize != kSize) {
            trouble_ = "the mount is not to be seen at " + path_.string();
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        close(hold_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }

    /// Empty once the disk is there, or else why it is not.
    [[nodiscard]] const std::string& trouble() const { return trouble_; }
    /// Its top folder, as this process reaches it.
    [[nodiscard]] const fs::path& path() const { return path_; }

    /// Writes to a new `file` until not one byte more fits; returns the error that stopped it, or 0 if none did.
    static int fill(const fs::path& file) {
        const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out < 0) return errno;
        const std::string block(4096, 'x');
        std::size_t written = 0;
        // Never more than the whole disk, should the file be elsewhere.
        for (const std::size_t size : {block.size(), std::size_t{1}}) {
            for (ssize_t did = 0; written <= kSize && (did = write(out, block.data(), size)) > 0;) {
                written += static_cast<std::size_t>(did);
            }
        }
        const int error = written > kSize ? 0 : errno;
        close(out);
        return error;
    }

private:
    enum Step : int {
        kMounted,
        kOwnTable,
        kUserTable,
        kUidMap,
        kSetGroups,
        kGidMap,
        kPrivate,
        kTmpfs,
        kNoChild,
        kNoWord
    };
    static constexpr const char* kSteps[] = {
        "mounted",
        "a mount table of its own",
        "a user namespace with a mount table of its own",
        "the user id inside it",
        "no supplementary groups inside it",
        "the group id inside it",
        "mounts kept from other tables",
        "a small tmpfs",
        "no child process",
        "the child process ended without a word",
    };
    struct Failure {
        int step = kMounted;
        int error = 0;
    };

    static bool written(const char* file, std::string_view text) {
        const int out = open(file, O_WRONLY | O_CLOEXEC);
        if (out < 0) return false;
        const bool whole = write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(out);
        return whole;
    }

    /// In the child: root needs only a mount table of its own, and anyone else takes a user namespace first, in
    /// which they may mount what they like, keeping their ids.
    static Failure mount_alone(const char* mount_point, std::string_view uid_map, std::string_view gid_map) {
        if (unshare(CLONE_NEWNS) != 0) {
            if (errno != EPERM) return {kOwnTable, errno};
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return {kUserTable, errno};
            if (!written("/proc/self/uid_map", uid_map)) return {kUidMap, errno};
            if (!written("/proc/self/setgroups", "deny")) return {kSetGroups, errno};
            if (!written("/proc/self/gid_map", gid_map)) return {kGidMap, errno};
        }
        // Or else the mount could be passed on to the tables that this one was copied from.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return {kPrivate, errno};
        if (mount("quillmora-small-disk", mount_point, "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
            return {kTmpfs, errno};
        }
        return {};
    }

    pid_t child_ = -1;
    int hold_ = -1;
    fs::path path_;
    std::string trouble_;
};

/// While it lasts, files mean to this thread what their modes and owners say, even to root.
class NoRightsOverFiles {
public:
    NoRightsOverFiles() {
        // Only what is in effect is lowered, so that it can be raised again.
        known_ = syscall(SYS_capget, &header_, before_) == 0;
        if (!known_) return;
        __user_cap_data_struct lowered[2] = {before_[0], before_[1]};
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER);
        syscall(SYS_capset, &header_, lowered);
    }
    NoRightsOverFiles(const NoRightsOverFiles&) = delete;
    NoRightsOverFiles& operator=(const NoRightsOverFiles&) = delete;
    ~NoRightsOverFiles() {
        if (known_) syscall(SYS_capset, &header_, before_);
    }

private:
    bool known_ = false;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before_[2]{};
};

TEST_F(Saving, ValuesComeBackWhateverTheirKeys) {
    const SavedValues values{{"case_1[12]", 2}, {"odd \"key\"\nend\n", -2147483647 - 1}};
    EXPECT_THAT(file.load(), IsEmpty());
    EXPECT_TRUE(file.save(values));
    EXPECT_EQ(on_disk(), values);
    EXPECT_THAT(problems.lines, IsEmpty());
}

TEST_F(Saving, AFlushWithNothingChangedTouchesNoDisk) {
    Store store(&file, nobody);
    store.set("key", 1);
    store.flush();
    remove(path);
    store.set("key", 1);
    store.flush();
    EXPECT_FALSE(exists(path));
}

TEST_F(Saving, AFullDiskIsReportedOnceKeepsTheOldFileAndIsMadeGoodLater) {
    Store store(&file, nobody);
    store.set("key", 1);
    store.flush();
    {
        const FullDisk full;
        for (const int value : {2, 3}) {
            store.set("key", value);
            store.flush();
        }
    }
    EXPECT_THAT(problems.lines, ElementsAre(HasSubstr("cannot save to")));
    EXPECT_EQ(on_disk(), (SavedValues{{"key", 1}}));

    store.flush();
    EXPECT_EQ(on_disk(), (SavedValues{{"key", 3}}));
}

// Two games on one save at once, as on a file system that cannot lock, where a second game plays on beside the first.
TEST_F(Saving, TwoGamesSavingAtOnceBothSaveAndTheLastWholeWriteWins) {
    constexpr int kSaves = 100;
    ProblemLog other_problems;
    DiskSaveFile other{path, other_problems};
    const auto written = [](int game, int n) { return SavedValues{{"game", game}, {"save", n}}; };
    const auto play = [&](DiskSaveFile& save_file, int game, int& failed) {
        for (int n = 1; n <= kSaves; ++n) failed += save_file.save(written(game, n)) ? 0 : 1;
    };
    int failed[2] = {0, 0};
    {
        std::jthread first(play, std::ref(file), 1, std::ref(failed[0]));
        std::jthread second(play, std::ref(other), 2, std::ref(failed[1]));
    }
    EXPECT_THAT(failed, ElementsAre(0, 0));
    EXPECT_THAT(on_disk(), testing::AnyOf(written(1, kSaves), written(2, kSaves)));
    EXPECT_THAT(problems.lines, IsEmpty());
    EXPECT_THAT(other_problems.lines, IsEmpty());
    EXPECT_THAT(names_in(path.parent_path()), ElementsAre("progress.txt"));
}

// Two games launching at once on a save read in part, as on a file system that cannot lock: each keeps the bytes that
// made no sense aside, or leaves them in place, and neither takes away what the other kept.
TEST_F(Saving, TwoGamesLoadingASaveReadInPartAtOnceKeepItsBytes) {
    constexpr int kRounds = 100;
    create_directories(path.parent_path());
    for (int round = 1; round <= kRounds; ++round) {
        for (const std::string& name : names_in(path.parent_path())) remove(path.parent_path() / name);
        const std::string damaged = write_save_read_in_part(path);
        ProblemLog one_says;
        ProblemLog other_says;
        DiskSaveFile one{path, one_says};
        DiskSaveFile other{path, other_says};
        {
            std::jthread first([&] { (void)one.load(); });
            std::jthread second([&] { (void)other.load(); });
        }
        const std::vector<std::string> names = names_in(path.parent_path());
        EXPECT_TRUE(std::ranges::any_of(
            names, [&](const std::string& name) { return read_file(path.parent_path() / name) == damaged; }))
            << "round " << round << ": " << testing::PrintToString(names);
    }
}

TEST_F(Saving, AFileThatMakesNoSenseIsSetAsideAndNeverOverwritten) {
    file.save({{"case_level", 3}, {"temp", 1}});
    const std::string whole = read_file(path);
    const std::string damaged[] = {
        "",
        whole.substr(0, whole.size() - 4),
        std::string("\x89PNG\0\xff", 6),
        "quillmora save 1\n\"case_level\" 99999999999\nend\n",
        "quillmora save 1\n" + std::string(2'000'000, ' ') + "end\n",
    };
    for (const std::string& content : damaged) {
        write_file(path, content);
        EXPECT_THAT(on_disk(), IsEmpty());
    }

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) kept.push_back(read_file(entry));
    EXPECT_TRUE(std::ranges::is_permutation(kept, damaged));
    EXPECT_THAT(problems.lines,
                testing::AllOf(testing::SizeIs(std::size(damaged)), testing::Each(HasSubstr("kept as"))));
}

TEST_F(Saving, AFolderInTheFilesPlaceIsLeftAlone) {
    create_directories(path);
    EXPECT_THAT(file.load(), IsEmpty());
    EXPECT_FALSE(file.save({{"key", 1}}));
    EXPECT_TRUE(is_directory(path));
    EXPECT_THAT(problems.lines, ElementsAre(HasSubstr("will not be saved")));
}

// Opened to be read, a pipe with nobody at its other end would keep the game waiting at its launch for ever.
TEST_F(Saving, APipeInTheFilesPlaceIsLeftAloneWithoutWaitingOnIt) {
    create_directories(path.parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_THAT(file.load(), IsEmpty());
    EXPECT_FALSE(file.save({{"key", 1}}));
    EXPECT_TRUE(is_fifo(path));
    EXPECT_THAT(problems.lines, ElementsAre(AllOf(HasSubstr("not a file"), HasSubstr("will not be saved"))));
}

TEST_F(Saving, TheLineAboutDroppedRecordsNamesTheFirstFiveAndCountsTheRest) {
    const auto bad_lines = [](int count) {
        std::string text = "quillmora save 1\n\"case_level\" 3\n";
        for (int n = 0; n < count; ++n) text += "\"bad_" + std::to_string(n) + "\" x\n";
        return text + "end\n";
    };
    const struct {
        int dropped;
        const char* said;
    } cases[] = {
        {1, "so \"bad_0\" (line 3) is left out"},
        {2, "so \"bad_0\" (line 3) and \"bad_1\" (line 4) are left out"},
        {5, "(line 5), \"bad_3\" (line 6) and \"bad_4\" (line 7) are left out"},
        {6, "\"bad_3\" (line 6), \"bad_4\" (line 7) and 1 more are left out"},
        {50'000, "\"bad_4\" (line 7) and 49995 more are left out"},
    };
    create_directories(path.parent_path());
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.dropped);
        problems.lines.clear();
        write_file(path, bad_lines(damaged.dropped));
        EXPECT_EQ(on_disk(), (SavedValues{{"case_level", 3}}));
        EXPECT_THAT(problems.lines, ElementsAre(HasSubstr(damaged.said)));
    }
}

/// How many cases the case map lets the player open.
int open_cases(TestGame& game) {
    game.open("LevelScreen");
    int open = 0;
    for (const int number : {2, 1, 3}) {
        const std::string point = numbered("lvl_point_%d.png", number);
        if (!game.shows(point)) game.drag({1000, 200}, {20, 200});
        open += game.find(point)->opacity == 255;
    }
    return open;
}

TEST(SaveFile, WhatAnEditorOrAStrayByteDoesToItCostsNoOpenCase) {
    const ScratchFolder folder;
    const fs::path save = folder / "progress.txt";
    ProblemLog unused;
    DiskSaveFile(save, unused).save(kReturningPlayer);
    const std::string whole = read_file(save);
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* damage;
        std::string text;
        std::string dropped;  ///< the key that the one line said names, if any
        int open_cases;
    } files[] = {
        {"none", whole, "", 3},
        {"a blank line after the end", whole + "\n", "", 3},
        {"blank lines before the first", "\n \n" + whole, "", 3},
        {"CRLF", replaced(whole, "\n", "\r\n"), "", 3},
        {"a byte-order mark", mark + whole, "", 3},
        {"no last line break", whole.substr(0, whole.size() - 1), "", 3},
        {"blanks at the ends of lines", " " + replaced(whole, "\n", " \t\n\t "), "", 3},
        {"all of that", mark + replaced(whole, "\n", " \r\n") + "\r\n", "", 3},
        {"a lost mark", replaced(whole, "\"temp\" 1\n", ""), "", 3},
        {"no first case", replaced(whole, "\"case_level\" 3", "\"case_level\" 0"), "", 1},
        {"a value that is no number", replaced(whole, "\"case_1[7]\" 2", "\"case_1[7]\" two"), "case_1[7]", 3},
        {"a value out of range", replaced(whole, "\"case_level_2\" 3", "\"case_level_2\" 33333333333"), "case_level_2",
         3},
        {"a damaged mark", replaced(whole, "\"temp\" 1", "\"temp\" l"), "temp", 3},
        {"a key that lost its opening quote", replaced(whole, "\"case_level_2\" 3", "case_level_2\" 3"),
         "case_level_2\"", 3},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.damage);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        write_file(save, file.text);

        testing::internal::CaptureStderr();
        {
            TestGame game({.save = save});
            game.launch();
            const std::string said = testing::internal::GetCapturedStderr();

            if (file.dropped.empty()) {
                EXPECT_EQ(said, "");
                // The lock, for as long as the game holds the save.
                EXPECT_THAT(names_in(folder.path()), UnorderedElementsAre("progress.txt", "progress.txt.lock"));
            } else {
                EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
                EXPECT_THAT(said, testing::AllOf(HasSubstr('"' + file.dropped + "\" (line "), HasSubstr("kept as")));
                EXPECT_EQ(read_file(folder / "progress.txt.unreadable"), file.text);
                // What was read is saved again at once, though nothing may change in this game.
                EXPECT_THAT(names_in(folder.path()),
                            UnorderedElementsAre("progress.txt", "progress.txt.lock", "progress.txt.unreadable"));
            }
            for (const std::string flag : {"case_1[7]", "case_2[30]"}) {
                if (flag != file.dropped) {
                    EXPECT_EQ(game.key(flag), 2) << flag;
                }
            }
            EXPECT_EQ(game.key("temp"), 1);
            EXPECT_EQ(open_cases(game), file.open_cases);
        }

        // And the next game finds the save whole.
        testing::internal::CaptureStderr();
        TestGame next({.save = save});
        next.launch();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(open_cases(next), file.open_cases);
    }
}

TEST(SaveFile, ASaveThatIsALinkStaysOneAndWhatItLeadsToIsReplaced) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "whole");
        const ScratchFolder folder;
        const fs::path target = folder / "real/progress.txt";
        const fs::path link = folder / "link/progress.txt";
        fs::create_directories(target.parent_path());
        fs::create_directories(link.parent_path());
        ProblemLog unused;
        DiskSaveFile(target, unused).save(kReturningPlayer);
        if (damaged) write_file(target, replaced(read_file(target), "\"case_1[7]\" 2", "\"case_1[7]\" two"));
        fs::create_symlink("../real/progress.txt", link);

        testing::internal::CaptureStderr();
        {
            TestGame game({.save = link});
            game.open("LevelScreen");  // which clears the flags
        }
        testing::internal::GetCapturedStderr();

        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), "../real/progress.txt");
        EXPECT_THAT(names_in(link.parent_path()), ElementsAre("progress.txt"));
        if (damaged) {
            EXPECT_THAT(names_in(target.parent_path()),
                        UnorderedElementsAre("progress.txt", "progress.txt.unreadable"));
        } else {
            EXPECT_THAT(names_in(target.parent_path()), ElementsAre("progress.txt"));
        }
        const SavedValues saved = DiskSaveFile(target, unused).load();
        EXPECT_EQ(saved.at("case_level"), 3);
        EXPECT_EQ(saved.at("case_2[30]"), 1);
    }
}

// Where no file system can be mounted, a limit on the size of files stands in for a full disk.
TEST(SaveFile, ASaveReadInPartOnAFullDiskStaysForTheNextGame) {
    const ScratchFolder folder;
    const fs::path save = folder / "progress.txt";
    ProblemLog unused;
    const std::string damaged = write_save_read_in_part(save);

    {
        // Nothing is said here: the words would not reach the full disk either.
        testing::internal::CaptureStderr();
        const FullDisk full;
        TestGame game({.save = save});
        game.launch();
        EXPECT_EQ(game.key("case_2[30]"), 2);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_file(save), damaged);
    EXPECT_EQ(read_file(folder / "progress.txt.unreadable"), damaged);

    // Once there is room, the next game loads the rest again, and saves it.
    testing::internal::CaptureStderr();
    {
        TestGame next({.save = save});
        next.launch();
        EXPECT_EQ(next.key("case_2[30]"), 2);
        EXPECT_EQ(open_cases(next), 3);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("kept as " + (folder / "progress.txt.unreadable").string()));
    EXPECT_THAT(names_in(folder.path()), UnorderedElementsAre("progress.txt", "progress.txt.unreadable"));
    EXPECT_EQ(read_file(folder / "progress.txt.unreadable"), damaged);
    EXPECT_EQ(DiskSaveFile(save, unused).load().at("case_level"), 3);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SaveFile, ASaveReadInPartOnAFilledFileSystemStaysForTheNextGame) {
    const ScratchFolder mount_point;
    const SmallDisk disk(mount_point.path());
    if (!disk.trouble().empty()) GTEST_SKIP() << "no small file system can be mounted here: " << disk.trouble();
    const fs::path save = disk.path() / "progress.txt";
    const fs::path filler = disk.path() / "filler";
    ProblemLog unused;
    const std::string damaged = write_save_read_in_part(save);
    ASSERT_EQ(SmallDisk::fill(filler), ENOSPC);

    testing::internal::CaptureStderr();
    {
        TestGame game({.save = save});
        game.launch();
        EXPECT_EQ(game.key("case_2[30]"), 2);
        game.open("LevelScreen");  // which clears the flags, and would save them
    }
    EXPECT_THAT(lines_of(testing::internal::GetCapturedStderr()),
                ElementsAre(HasSubstr("cannot be read in full"),
                            testing::EndsWith(": cannot save to " + save.string() + ": " + std::strerror(ENOSPC))));
    EXPECT_EQ(read_file(save), damaged);
    EXPECT_THAT(names_in(disk.path()), UnorderedElementsAre("filler", "progress.txt", "progress.txt.unreadable"));

    // With room again, the next game loads what it could before, and saves that over it at once.
    fs::remove(filler);
    SavedValues loaded = kReturningPlayer;
    loaded.erase("case_1[7]");
    testing::internal::CaptureStderr();
    {
        TestGame next({.save = save});
        next.launch();
        EXPECT_EQ(DiskSaveFile(save, unused).load(), loaded);
        EXPECT_EQ(open_cases(next), 3);
    }
    EXPECT_THAT(lines_of(testing::internal::GetCapturedStderr()),
                ElementsAre(HasSubstr("kept as " + (disk.path() / "progress.txt.unreadable").string())));
    EXPECT_EQ(read_file(disk.path() / "progress.txt.unreadable"), damaged);
    EXPECT_THAT(names_in(disk.path()), UnorderedElementsAre("progress.txt", "progress.txt.unreadable"));
    const SavedValues after = DiskSaveFile(save, unused).load();
    EXPECT_EQ(after.at("case_level"), 3);
    EXPECT_EQ(after.at("case_level_2"), 3);
}

// A plain user may give no second name to a file of another's, nor replace it in a folder open to everyone whose files
// only their owners may take away: the save read in part is copied aside, and every launch finds it, and that copy,
// again.
TEST(SaveFile, ASaveReadInPartThatCanOnlyBeCopiedAsideIsCopiedOnceWhateverTheLaunches) {
    constexpr uid_t kAnother = 65534;
    const ScratchFolder folder;
    const fs::path everyones = folder / "everyone";
    const fs::path save = everyones / "progress.txt";
    fs::create_directories(everyones);
    const std::string damaged = write_save_read_in_part(save);
    fs::permissions(save,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(everyones, fs::perms::all | fs::perms::sticky_bit);
    if (chown(save.c_str(), kAnother, kAnother) != 0 || chown(everyones.c_str(), kAnother, kAnother) != 0) {
        GTEST_SKIP() << "files cannot be given to another here: " << std::strerror(errno);
    }

    for (int launch = 1; launch <= 4; ++launch) {
        SCOPED_TRACE(launch);
        testing::internal::CaptureStderr();
        {
            const NoRightsOverFiles as_anyone;
            if (const fs::path probe = folder / "probe"; link(save.c_str(), probe.c_str()) == 0) {
                fs::remove(probe);
                testing::internal::GetCapturedStderr();
                GTEST_SKIP() << "a file of another's can be given a second name here";
            }
            TestGame game({.save = save});
            game.launch();
            EXPECT_EQ(game.key("case_2[30]"), 2);
        }
        EXPECT_THAT(lines_of(testing::internal::GetCapturedStderr()),
                    ElementsAre(HasSubstr("kept as " + (everyones / "progress.txt.unreadable").string() + ","),
                                HasSubstr(": cannot save to " + save.string() + ": " + std::strerror(EPERM))));
    }
    EXPECT_THAT(names_in(everyones), UnorderedElementsAre("progress.txt", "progress.txt.unreadable"));
    EXPECT_EQ(read_file(everyones / "progress.txt.unreadable"), damaged);
    EXPECT_EQ(read_file(save), damaged);
}

TEST(SaveFile, ASaveTheGameMayNotReadStaysWhereItIsAndIsNotOverwritten) {
    const struct {
        const char* what;
        bool folder;  ///< whether it is the save's folder that is closed, or the save itself
        fs::perms closed;
        fs::perms open;
    } cases[] = {
        {"a file without read permission", false, fs::perms::none, fs::perms::owner_read | fs::perms::owner_write},
        {"a folder that may not be searched", true, fs::perms::owner_read | fs::perms::owner_write,
         fs::perms::owner_all},
    };
    for (const auto& shut : cases) {
        SCOPED_TRACE(shut.what);
        const ScratchFolder folder;
        const fs::path save = folder / "saves/progress.txt";
        const fs::path closed = shut.folder ? save.parent_path() : save;
        fs::create_directories(save.parent_path());
        ProblemLog unused;
        DiskSaveFile(save, unused).save(kReturningPlayer);
        const std::string whole = read_file(save);
        fs::permissions(closed, shut.closed);

        testing::internal::CaptureStderr();
        {
            const NoRightsOverFiles as_anyone;
            if (const int opened = open(save.c_str(), O_RDONLY | O_CLOEXEC); opened >= 0) {
                close(opened);
                testing::internal::GetCapturedStderr();
                fs::permissions(closed, shut.open);
                GTEST_SKIP() << shut.what << " can still be read here";
            }
            TestGame game({.save = save});
            game.open("LevelScreen");  // which clears the flags, and would save them
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, testing::AllOf(HasSubstr(save.string() + " cannot be read (" + std::strerror(EACCES) + ")"),
                                         HasSubstr("will not be saved")));
        EXPECT_EQ(fs::status(closed).permissions(), shut.closed);

        // Given back the right to read it, the next game finds the save as it was.
        fs::permissions(closed, shut.open);
        EXPECT_THAT(names_in(save.parent_path()), ElementsAre("progress.txt"));
        EXPECT_EQ(read_file(save), whole);
        testing::internal::CaptureStderr();
        TestGame next({.save = save});
        next.launch();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(next.key("case_2[30]"), 2);
    }
}

// A folder that may be written and searched but not listed: the save is renamed into place, and only the folder cannot
// be opened to make that name sure.
TEST(SaveFile, ASaveInAFolderThatMayNotBeListedIsSavedWithoutAWord) {
    const ScratchFolder folder;
    const fs::path save = folder / "saves/progress.txt";
    fs::create_directories(save.parent_path());
    ProblemLog unused;
    DiskSaveFile(save, unused).save(kReturningPlayer);
    fs::permissions(save.parent_path(), fs::perms::owner_write | fs::perms::owner_exec);

    testing::internal::CaptureStderr();
    {
        const NoRightsOverFiles as_anyone;
        if (const int opened = open(save.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); opened >= 0) {
            close(opened);
            testing::internal::GetCapturedStderr();
            fs::permissions(save.parent_path(), fs::perms::owner_all);
            GTEST_SKIP() << "a folder without read permission can still be listed here";
        }
        TestGame game({.save = save});
        game.open("LevelScreen");  // which clears the flags, and saves them
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    fs::permissions(save.parent_path(), fs::perms::owner_all);
    EXPECT_THAT(names_in(save.parent_path()), ElementsAre("progress.txt"));
    const SavedValues saved = DiskSaveFile(save, unused).load();
    EXPECT_EQ(saved.at("case_1[7]"), 1);
    EXPECT_EQ(saved.at("case_level"), 3);
}

}  // namespace
}  // namespace quill
