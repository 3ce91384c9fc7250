#include "common/routes.h"
#include "common/sprites.h"
#include "shell/help/book.h"
#include "shell/title/language.h"
#include "support/test_game.h"

// A replay fails at the first picture, sound or font that the game asks for and the asset folder lacks, so playing
// is the check: what these tests reach, the game can find.

namespace quill {
namespace {

constexpr int kCases = 3;

std::vector<int> cases_with_walkthroughs() {
    std::vector<int> cases;
    for (int number = 1; number <= kCases; ++number) {
        if (std::filesystem::exists(walkthrough(number))) cases.push_back(number);
    }
    return cases;
}

/// Runs the lines, and fails with what the replay said.
void play(TestGame& game, std::initializer_list<std::string_view> lines) {
    try {
        for (const std::string_view line : lines) game.run(line);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

/// Plays a walkthrough as far as the game goes: a case that is still being built may not have all the screens that its
/// walkthrough leads to yet. Returns whether it solved its case.
bool play_walkthrough(TestGame& game, int number) {
    try {
        game.run_file(walkthrough(number));
    } catch (const MissingScreen&) {
        return false;
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        return false;
    }
    return game.key("case_level") > number;
}

TEST(EveryAsset, IsThereForEachWalkthrough) {
    const std::vector<int> cases = cases_with_walkthroughs();
    ASSERT_FALSE(cases.empty());
    for (const int number : cases) {
        TestGame game;
        play_walkthrough(game, number);
    }
}

/// Also those that no walkthrough opens: the more-games screen, the rate popup, the help screen's twin, the settings
/// panel and the language popup on their own, and the books with all their pages.
TEST(EveryAsset, IsThereForEveryScreenBuiltOnItsOwn) {
    TestGame game;
    game.launch();
    game.set("case_level", kCases);
    for (const SceneEntry& screen : director().scene_table()) {
        SCOPED_TRACE(screen.name);
        play(game, {"open " + std::string(screen.name), "wait 3"});
    }
}

TEST(EveryAsset, IsThereForTheTitleInEachLanguage) {
    for (int language = 1; language <= kLanguages; ++language) {
        SCOPED_TRACE(language);
        TestGame game;
        game.set("set_language", language);
        play(game, {"open Mainscreen", "wait 1"});
    }
}

/// A shorter walkthrough would leave blank pages at the end of its book, and a longer one cannot be printed. One that
/// does not solve its case yet is still being written.
TEST(WalkthroughBook, HasAPageForEachPageOfAWalkthroughThatSolvesItsCase) {
    int solved = 0;
    for (const int number : cases_with_walkthroughs()) {
        TestGame game;
        if (!play_walkthrough(game, number)) continue;
        ++solved;
        const std::vector<std::string> script = read_script(walkthrough(number));
        const auto pages =
            std::ranges::count_if(script, [](const std::string& line) { return line.starts_with("page "); });
        EXPECT_EQ(pages, kBookEditions[number - 1].pages) << walkthrough(number);
    }
    EXPECT_GT(solved, 0);
}

}  // namespace
}  // namespace quill
