#include "monkey/monkey.h"
#include "support/test_game.h"

namespace quill {
namespace {

// A failing seed is reported as the random player's notes, so they must play exactly the same game again.
TEST(RandomPlayer, ItsNotesPlayTheSameGameAgain) {
    for (const auto& [seed, temper] : {std::pair{2U, Temper::Restless}, std::pair{3U, Temper::Wild}}) {
        SCOPED_TRACE(seed);
        std::vector<std::string> notes;
        std::vector<std::string> events;
        {
            TestGame game({.seed = seed});
            Player player(game, seed);
            start_case(player, 3);
            finish_case(player, 3, temper);
            notes = player.notes();
            events = game.events();
        }
        // Only the restless one leaves for help, and its trips really get there.
        const auto is_help = [](const std::string& event) { return event.starts_with("scene LevelScreen_Help "); };
        EXPECT_EQ(std::ranges::any_of(events, is_help), temper == Temper::Restless);

        TestGame again({.seed = seed});
        for (const std::string& line : notes) again.run(line);
        EXPECT_EQ(again.events(), events);
    }
}

}  // namespace
}  // namespace quill
