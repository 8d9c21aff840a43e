#include "support/level_play.h"

namespace tarvelo {
namespace {

using namespace engine;
using namespace sandbox;

void WalkThroughTheMeadow(LevelPlay& play) {
    play.TapHero();
    play.WalkTo(43.3F, {13.9F, 29, 31.8F, 33.8F});
    play.ClimbTo(5);
    play.WalkTo(75, {48});
}

void PickThemOff(LevelPlay& play) {
    for (const Vec2 enemy : {Vec2{8.8F, 2.45F}, {3.6F, 6.2F}, {-2, 8.7F}}) play.ShootAt(enemy);
}

void ToppleTheWeights(LevelPlay& play) {
    play.ShootAt({-2.1F, 5.4F});
    play.ShootAt({1.7F, 8.6F});
}

void BankOffThePlates(LevelPlay& play) {
    for (const Vec2 plate : {Vec2{-0.9F, 5.1F}, {-1.9F, 10.6F}, {1.6F, 10.6F}}) play.ShootAt(plate);
}

void PierceBothRows(LevelPlay& play) {
    play.ShootAt({6.6F, 9.1F});
    play.ShootAt({8.8F, 1.4F});
}

void FanOutToEachSide(LevelPlay& play) {
    play.ShootAt({9, 5.1F});
    play.ShootAt({-9, 3});
}

/// How to win a level with all three stars.
struct Solution {
    int Id;
    void (*Play)(LevelPlay&);
};

void PrintTo(const Solution& solution, std::ostream* stream) { *stream << solution.Id; }

const Solution Solutions[] = {
    {101, WalkThroughTheMeadow}, {301, PickThemOff},    {302, ToppleTheWeights},
    {303, BankOffThePlates},     {304, PierceBothRows}, {305, FanOutToEachSide},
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
