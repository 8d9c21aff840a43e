#include <string>
#include <vector>

#include "support/zorpfling_play.h"

namespace tarvelo::zorpfling {
namespace {

/// A throw: the pull's direction above the horizon and its length, a tap that long after the release if any, and
/// then a wait before the next.
struct Move {
    float Angle = 45;
    float Length = ZorpflingThumb::LongestPull;
    double Tap = -1;
    double Wait = 0;
};

struct Solution {
    std::string Level;
    int Index;
    std::vector<Move> Moves;
};

void PrintTo(const Solution& solution, std::ostream* stream) { *stream << solution.Level; }

// Each the middle of a range of angles that win.
const std::vector<Solution> Solutions = {
    {"Tower", 0, {{.Angle = 35, .Length = 1.15F}}},
    {"Hut", 1, {{.Angle = 47.5F, .Length = 1.15F}}},
    {"Posts", 2, {{.Angle = 30, .Length = 1.15F, .Tap = 0.4}}},
    {"Wall", 3, {{.Angle = 60, .Length = 1.15F, .Tap = 1}}},
    {"Well", 4, {{.Angle = 40, .Tap = 1.2}}},
    {"Shelf", 5, {{.Angle = 5, .Tap = 1.1}}},
    {"Keep", 6, {{.Angle = 45, .Tap = 0.7}, {.Angle = 42.5F, .Length = 1.15F}}},
    {"Bunker", 7, {{.Angle = 35, .Length = 1, .Tap = 0.5}}},
    {"Citadel", 8, {{.Angle = 62.5F, .Length = 1.15F, .Tap = 0.9}}},
    {"Fort", 9, {{.Angle = 45, .Tap = 0.7}, {.Angle = 35, .Tap = 0.5}}},
};

class ZorpflingLevel : public ZorpflingPlay, public ::testing::WithParamInterface<Solution> {};

TEST_P(ZorpflingLevel, StandsUntouchedAndIsWonByItsMoves) {
    const Solution& solution = GetParam();
    OpenLevel(solution.Index);
    const int toilets = ToiletsAlive();
    player.Wait(20);
    EXPECT_EQ(ToiletsAlive(), toilets) << "a toilet died of the settling";
    EXPECT_FALSE(IsOver());

    for (const Move& move : solution.Moves) {
        WaitForTheDrone();
        Throw(move.Angle, move.Length, move.Tap);
        player.Wait(move.Wait);
    }
    EXPECT_TRUE(player.WaitUntil([this] { return IsOver(); }, 12));
    EXPECT_TRUE(IsWon()) << ToiletsAlive() << " toilets are left";
}

INSTANTIATE_TEST_SUITE_P(Levels, ZorpflingLevel, ::testing::ValuesIn(Solutions),
                         [](const auto& info) { return info.param.Level; });

}  // namespace
}  // namespace tarvelo::zorpfling
