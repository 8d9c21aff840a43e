#include <algorithm>

#include "support/velkin_play.h"

namespace tarvelo::velkin {
namespace {

struct LevelRun {
    std::string Level;
    int Index;
};

void PrintTo(const LevelRun& run, std::ostream* stream) { *stream << run.Level; }

const std::vector<LevelRun> Runs = {
    {"FirstShots", 0}, {"OverTheGap", 1}, {"BankShot", 2}, {"GasStreet", 3},
    {"DeadEnd", 4},    {"Crossfire", 5},  {"Boss", 6},
};

// Every point draws either kind at random, so each level must play the same with only one kind, and with the other.
const std::vector<std::string> Kinds = {"speaker-man", "toilet"};

using Param = std::tuple<LevelRun, std::string>;

class VelkinLevel : public VelkinPlay, public testing::WithParamInterface<Param> {
protected:
    void SetUp() override {
        WriteContent("modes/velkin/enemies/common.yaml",
                     "enemyTemplates: [modes/velkin/enemies/" + std::get<1>(GetParam()) + "]");
    }
};

TEST_P(VelkinLevel, KillsAnUntouchedRunnerAndIsWonByAFinger) {
    const LevelRun& run = std::get<0>(GetParam());
    OpenLevel(run.Index);
    ASSERT_EQ(CurrentLevel().Object().Name(), run.Level);
    Start();
    std::ignore = player.WaitUntil([] { return State() == LevelState::Loose || State() == LevelState::Win; }, 40);
    EXPECT_EQ(State(), LevelState::Loose);
    EXPECT_EQ(SavedLevel(), run.Index);

    // On the narrowest screen, where the finger sees least.
    player.Resize({960, 720});
    OpenLevel(run.Index);
    Start();
    const std::size_t before = player.FrameCosts().size();
    PlayThrough();
    std::vector<float> costs(player.FrameCosts().begin() + static_cast<std::ptrdiff_t>(before),
                             player.FrameCosts().end());
    std::ranges::sort(costs);
#ifndef __SANITIZE_ADDRESS__
    // Wall clock on a shared machine: a frame that the system took away is not the game's, so the slowest hundredth
    // is left out. BusiestVelkinMode measures the worst frame.
    EXPECT_LT(costs.at(costs.size() * 99 / 100), 8) << "ms, the 99th percentile of the run's frames";
#endif
    EXPECT_EQ(State(), LevelState::Win);
    EXPECT_EQ(EnemiesAlive(), 0);
    EXPECT_EQ(SavedLevel(), run.Index + 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, VelkinLevel, testing::Combine(testing::ValuesIn(Runs), testing::ValuesIn(Kinds)),
                         [](const testing::TestParamInfo<Param>& info) {
                             std::string kind = std::get<1>(info.param);
                             std::erase(kind, '-');
                             return std::get<0>(info.param).Level + "_" + kind;
                         });

}  // namespace
}  // namespace tarvelo::velkin
