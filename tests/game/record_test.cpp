#include <gmock/gmock.h>

#include "support/test_game.h"

namespace quill {
namespace {

/// What the replay tool prints for the script with `--pages`.
std::vector<std::string> output_of(const std::filesystem::path& script) {
    std::vector<std::string> lines;
    Replay game({.pages = true}, [&](const Event& event) { lines.push_back(event.line()); });
    game.run_file(script);
    return lines;
}

/// Each walkthrough's whole output is kept beside it, so that a change which moves a sound, a timing, a transition, a
/// write or a picture of a walkthrough shows here, at its first line.
TEST(Records, EveryWalkthroughPlaysAsItsRecordSays) {
    const std::filesystem::path folder = walkthrough(1).parent_path();
    int scripts = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".replay") continue;
        ++scripts;
        std::filesystem::path record = file.path();
        record.replace_extension(".record.txt");
        SCOPED_TRACE(record.filename().string() +
                     " (if the change is meant: scripts/write_records.sh, then read the diff)");

        if (!std::filesystem::exists(record)) {
            ADD_FAILURE() << "there is no record";
            continue;
        }
        const std::vector<std::string> expected = read_script(record);  // its lines as they stand
        const std::vector<std::string> actual = output_of(file.path());
        const auto [at_expected, at_actual] = std::ranges::mismatch(expected, actual);
        if (at_expected == expected.end() && at_actual == actual.end()) continue;
        const auto line = at_expected - expected.begin() + 1;
        ADD_FAILURE() << "line " << line << " of the record is\n    "
                      << (at_expected == expected.end() ? "(the end)" : *at_expected) << "\nbut the game gave\n    "
                      << (at_actual == actual.end() ? "(the end)" : *at_actual);
    }
    EXPECT_EQ(scripts, 3);
}

}  // namespace
}  // namespace quill
