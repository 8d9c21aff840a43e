/*
 * Wins every Pellix level with a recorded list of moves, which proves that each can be won and
 * that it waits for the player. A table names the level, its mode, its index and the moves; one
 * parameterised test plays each row, and another compares the number of rows with the number of
 * levels in the container, so a new level cannot go without a solution. The angles, paths and
 * waits fit the present layouts and need finding again when a level changes.
 */
#include <algorithm>

#include "modes/pellix/enemies/enemy.h"
#include "modes/pellix/levels/level_container.h"
#include "support/pellix_play.h"

namespace tarvelo::pellix {
namespace {

using namespace engine;
using enum shell::GameMode;

/// A release at an angle or at the end of a drawn path, after waiting for whatever moves in the level.
struct Move {
    float Angle = 0;
    // An empty path means that Angle is used; with any points in it Angle is ignored.
    std::vector<Vec2> Path{};
    double Wait = 0;
};

struct Solution {
    std::string Level;
    shell::GameMode Mode;
    // Counted from 0 within its mode, so FirstShot and Gatehouse both have 0.
    int Index;
    std::vector<Move> Moves;
};

// The level's name becomes the test's name, so it must be unique across all modes.
void PrintTo(const Solution& solution, std::ostream* stream) { *stream << solution.Level; }

// With the gravity gun, moves come in pairs: a catch and a throw.
const std::vector<Solution> Solutions = {
    {"FirstShot", Default, 0, {{5}}},
    {"BankShot", Default, 1, {{43}}},
    {"Planks", Default, 2, {{24}, {13}}},
    {"ChainReaction", Default, 3, {{52}}},
    {"Hostages", Default, 4, {{2}, {39}}},
    {"RollingStones", Default, 5, {{36}, {-12.5F}}},
    {"Conveyor", Default, 6, {{.Angle = 7, .Wait = 2}}},
    {"Ropes", Default, 7, {{54}, {38}, {46.5F}}},
    {"Periscope", Default, 8, {{.Angle = -0.5F, .Wait = 0.85}}},
    {"Surrounded", Default, 9, {{54}, {-6}, {123}}},
    {"Gatehouse", FreeROZov, 0, {{3}, {42}}},
    {"BackDoor", FreeROZov, 1, {{17}, {26}, {39}}},
    {"Vault", FreeROZov, 2, {{0}, {64}, {46}}},
    {"OverTheTop", ThrowKnifeEvent, 0, {{.Path = {{-5, 6.7F}, {0, 9.5F}, {5, 7.2F}, {8.5F, 3}}}}},
    {"Slalom",
     ThrowKnifeEvent,
     1,
     {{.Path = {{-7, 9}, {-5, 10}, {-2, 8}, {-1.5F, 2.4F}, {3, 2}}},
      {.Path = {{-7, 9}, {-5, 10}, {-2, 8}, {-1.5F, 3}, {2, 3.5F}, {3.5F, 10}, {5, 10.7F}, {9, 3}}}}},
    {"Gauntlet",
     ThrowKnifeEvent,
     2,
     {{.Path = {{-8, 6.5F}, {-5, 7}, {-3, 7.7F}, {-1, 9}, {3, 8.5F}, {4.2F, 5}, {4.2F, 3}, {1, 2}}, .Wait = 0.8},
      {.Path = {{-8, 6.5F}, {-5, 7}, {-3, 7.7F}, {-1, 9}, {3, 8.5F}, {4.2F, 5}, {4.2F, 3}, {-0.8F, 0.7F}}},
      {.Path = {{-8, 6.5F}, {-5, 7}, {-3, 7.7F}, {3, 10}, {8, 10}, {11.3F, 7.2F}, {11.3F, 4.5F}, {10, 2.5F}},
       .Wait = 0.3}}},
    {"FirstCatch", GravityGun, 0, {{-3}, {20}}},
    {"Lob", GravityGun, 1, {{31}, {70}, {212}, {46}}},
    {"FuseBox", GravityGun, 2, {{130}, {20}, {5}, {0}, {58}, {37}}},
};

// False in a level without a boss, so the check before each move matters only where there is one.
bool IsBossDead() {
    return std::ranges::any_of(Objects().FindAll<Enemy>(),
                               [](const auto& enemy) { return enemy->IsBoss() && enemy->IsDead(); });
}

class PellixLevel : public PellixPlay, public testing::WithParamInterface<Solution> {};

TEST_P(PellixLevel, WaitsForThePlayerAndCanBeWon) {
    const Solution& solution = GetParam();
    OpenLevel(solution.Index, solution.Mode);
    ASSERT_EQ(LevelName(), solution.Level);

    // Twenty idle seconds must neither kill an enemy nor end the level.
    const int enemies = EnemiesAlive();
    player.Wait(20);
    EXPECT_EQ(EnemiesAlive(), enemies);
    EXPECT_FALSE(IsOver());

    // The moves begin in a fresh level, as a Wait of 0.85, say, counts on moving parts being where
    // they are at the start.
    player.Restart();
    OpenLevel(solution.Index, solution.Mode);
    for (const Move& move : solution.Moves) {
        EXPECT_FALSE(IsBossDead()) << "he should be the last";
        player.Wait(move.Wait);
        move.Path.empty() ? Fire(move.Angle) : Draw(move.Path);
    }
    EXPECT_EQ(Level().State(), LevelState::Win) << EnemiesAlive() << " enemies are left";
}

INSTANTIATE_TEST_SUITE_P(Shipped, PellixLevel, testing::ValuesIn(Solutions), testing::PrintToStringParamName());

TEST_F(PellixPlay, EveryLevelHasASolutionAbove) {
    OpenLevel(0);
    // Inactive levels are included because those not being played would otherwise be missed.
    const auto levels = Find<LevelContainer>()->Object().GetComponentsInChildren<LevelService>(Inactive::Include);
    EXPECT_EQ(levels.size(), Solutions.size());
}

}  // namespace
}  // namespace tarvelo::pellix
