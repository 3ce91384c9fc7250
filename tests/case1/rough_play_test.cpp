#include "support/test_game.h"

namespace quill {
namespace {

// Random taps, drags, cancelled touches, strange codes and trips to the help screen, between sensible moves.
TEST(Case1RoughPlay, NoMixOfMovesLeavesARoomStuck) {
    for (const Temper temper : {Temper::Wild, Temper::Restless}) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (temper == Temper::Wild ? ", wild" : ", restless"));
            TestGame game({.seed = seed});
            Player player(game, seed);
            start_case(player, 1);
            EXPECT_NO_THROW(finish_case(player, 1, temper));
        }
    }
}

}  // namespace
}  // namespace quill
