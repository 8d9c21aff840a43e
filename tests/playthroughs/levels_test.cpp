#include "support/level_play.h"

namespace tarvelo {
namespace {

using namespace engine;
using namespace sandbox;

void WalkThroughTheMeadow(LevelPlay& play) {
    play.TapHero();
    play.WalkTo(40, {12.6F});
}

/// How to win a level with all three stars.
struct Solution {
    int Id;
    void (*Play)(LevelPlay&);
};

void PrintTo(const Solution& solution, std::ostream* stream) { *stream << solution.Id; }

const Solution Solutions[] = {
    {101, WalkThroughTheMeadow},
};

class EveryLevel : public LevelPlay, public ::testing::WithParamInterface<Solution> {};

TEST_P(EveryLevel, IsWonWithThreeStars) {
    OpenLevel(GetParam().Id);
    ASSERT_EQ(LevelId(), GetParam().Id);

    GetParam().Play(*this);

    ASSERT_TRUE(AwaitWin());
    EXPECT_EQ(FilledSlots(), 3);
    ContinueAfterWin();
    EXPECT_TRUE(LevelId() == GetParam().Id + 1 || LevelId() == 0) << LevelId();
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(Solutions), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tarvelo
