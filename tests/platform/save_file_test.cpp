#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/store.h"
#include "platform/desktop/disk_save_file.h"
#include "platform/problem_log.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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

}  // namespace
}  // namespace quill
