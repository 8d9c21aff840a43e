#include "support/velkin_play.h"

namespace tarvelo::velkin {
namespace {

struct LevelRun {
    std::string Level;
    int Index;
};

void PrintTo(const LevelRun& run, std::ostream* stream) { *stream << run.Level; }

const std::vector<LevelRun> Runs = {
    {"FirstShots", 0},
};

class VelkinLevel : public VelkinPlay, public testing::WithParamInterface<LevelRun> {};

TEST_P(VelkinLevel, KillsAnUntouchedRunnerAndIsWonByAFinger) {
    const LevelRun& run = GetParam();
    OpenLevel(run.Index);
    ASSERT_EQ(CurrentLevel().Object().Name(), run.Level);
    Start();
    std::ignore = player.WaitUntil([] { return State() == LevelState::Loose || State() == LevelState::Win; }, 40);
    EXPECT_EQ(State(), LevelState::Loose);
    EXPECT_EQ(SavedLevel(), run.Index);

    OpenLevel(run.Index);
    Start();
    PlayThrough();
    EXPECT_EQ(State(), LevelState::Win);
    EXPECT_EQ(EnemiesAlive(), 0);
    EXPECT_EQ(SavedLevel(), run.Index + 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, VelkinLevel, testing::ValuesIn(Runs));

}  // namespace
}  // namespace tarvelo::velkin
