/*
 * Plays whole duels with a finger on a few generated levels, once to win and once to lose. Each
 * test opens the level, waits for the controls and fires until the duel ends, then checks the
 * state, the button offered and the count of completed levels.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "modes/drumfire/enemies/boss_tank.h"
#include "modes/drumfire/game/game.h"
#include "modes/drumfire/tanks/tank.h"
#include "shell/progress/session_progress_service.h"
#include "support/drumfire_play.h"

namespace tarvelo::drumfire {
namespace {

using namespace engine;

/// A level is a terrain drawn by the seed, against the plain enemy, or the boss when the counter says so.
struct Level {
    std::string Terrain;
    std::uint64_t Seed;
    // At 4 the boss appears; the 0 to 2 used below bring the plain enemy.
    int LevelsSinceBoss;
};

// GoogleTest finds this by its name and signature and uses it to describe the level in its
// messages.
void PrintTo(const Level& duel, std::ostream* stream) {
    *stream << duel.Terrain << (duel.LevelsSinceBoss == 4 ? " against the boss" : "");
}

const std::vector<Level> Levels = {
    {"hills", 3, 0},
    {"valley", 2, 1},
    {"quarry", 1, 2},
    {"hills", 3, 4},
};

class DrumfireLevels : public DrumfirePlay, public testing::WithParamInterface<Level> {};

TEST_P(DrumfireLevels, AFingerThatAimsAndFiresWins) {
    const Level& duel = GetParam();
    OpenDuel(duel.LevelsSinceBoss, duel.Seed);
    // A seed must still draw the terrain listed with it, or the duel would be tested on other
    // ground.
    ASSERT_EQ(Terrain(), duel.Terrain);
    ASSERT_EQ(static_cast<bool>(Find<BossTank>()), duel.LevelsSinceBoss == 4);
    WaitForControls();

    const int shots = FightToTheEnd();
    EXPECT_EQ(Duel().State(), GameState::PlayerWin);
    EXPECT_GE(shots, duel.LevelsSinceBoss == 4 ? 4 : 3);  // 35 a hit, against 100 and the boss's 140
    EXPECT_TRUE(player.IsShown("Continue"));
    EXPECT_EQ(Master().SessionProgressService().TankBattleData().TankBattleEventLevelCompletedLooped, 1);
}

TEST_P(DrumfireLevels, AFingerThatFiresAwayLoses) {
    const Level& duel = GetParam();
    OpenDuel(duel.LevelsSinceBoss, duel.Seed);
    WaitForControls();

    // The limit of 30 shots ends the test even if nobody wins.
    for (int shot = 0; shot < 30 && !IsOver(); ++shot) {
        AimAt({-3, 3});
        Fire();
        WaitForTurn();
    }
    EXPECT_EQ(Duel().State(), GameState::EnemyWin);
    EXPECT_TRUE(player.IsShown("Retry"));
    EXPECT_EQ(Master().SessionProgressService().TankBattleData().TankBattleEventLevelCompletedLooped, 0);
}

INSTANTIATE_TEST_SUITE_P(Drumfire, DrumfireLevels, testing::ValuesIn(Levels));

}  // namespace
}  // namespace tarvelo::drumfire
