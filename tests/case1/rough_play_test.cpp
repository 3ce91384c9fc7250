#include "support/test_game.h"

namespace quill {
namespace {

bool past_the_store_room(Player& player) {
    return player.sees("case_1_elian_house.jpg") || player.scene() == "case_1_investigation_3";
}

// Random taps, drags, cancelled touches, strange codes and trips to the help screen, between sensible moves.
TEST(Case1RoughPlay, NoMixOfMovesLeavesTheStudyOrTheStoreRoomStuck) {
    for (const Temper temper : {Temper::Wild, Temper::Restless}) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (temper == Temper::Wild ? ", wild" : ", restless"));
            TestGame game({.seed = seed});
            stand_in_if_missing(game, Route::Case1Room3, "case_1_investigation_3");
            Player player(game, seed);
            start_case(player, 1);
            EXPECT_NO_THROW(finish_case(player, 1, temper, past_the_store_room));
        }
    }
}

}  // namespace
}  // namespace quill
