#include <algorithm>
#include <span>
#include <vector>

#include "modes/tolvern/boss/boss_enemy_presenter.h"
#include "modes/tolvern/enemies/base_enemy_presenter.h"
#include "modes/tolvern/levels/level_presenter.h"
#include "modes/tolvern/levels/levels_handler.h"
#include "modes/tolvern/player/player_presenter.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"
#include "support/tolvern_play.h"

namespace tarvelo::tolvern {
namespace {

using namespace engine;
using enum TolvernObjectType;

/// A level, and the throwables that the finger lobs at the first crowd that gathers.
struct Solution {
    std::string Level;
    int Index;
    std::vector<TolvernObjectType> Throwables;
    int Crowd = 3;  // enemies near enough for a throw
};

void PrintTo(const Solution& solution, std::ostream* stream) { *stream << solution.Level; }

const std::vector<Solution> Solutions = {
    {"Walkers", 0, {Grenade}, 2},
    {"Reload", 1, {Grenade, Grenade}},
    {"Chainsaw", 2, {Molotov}},
    {"Flyers", 3, {FreezeBomb}},
    {"Mutant", 4, {Grenade}},
    {"Rush", 5, {Grenade, Molotov, FreezeBomb}},
    {"Everyone", 6, {Grenade, Molotov, FreezeBomb, Grenade}},
    {"Boss", 7, {Grenade, Grenade, Grenade}},
};

constexpr double LevelSeconds = 240;
constexpr float FrameBudget = 8;  // milliseconds

// The sanitizers slow every frame down, so that their times say nothing.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AreFramesTimed = false;
#else
constexpr bool AreFramesTimed = true;
#endif

class TolvernLevel : public TolvernPlay, public testing::WithParamInterface<Solution> {
protected:
    /// The middle of the living enemies, once enough of them have come near.
    static std::optional<Vec2> CrowdNearby(int crowd) {
        std::vector<Vec2> near;
        for (const auto& enemy : Enemies()) {
            const Vec2 point = AimPointOf(*enemy);
            const bool isBoss = static_cast<bool>(enemy.As<BossEnemyPresenter>());
            if (!enemy->IsDead() && point.X < 8) near.push_back(isBoss ? point + Vec2{0, -2.6F} : point);
            if (!enemy->IsDead() && isBoss && point.X < 8) return point;
        }
        if (static_cast<int>(near.size()) < crowd) return std::nullopt;
        Vec2 sum;
        for (const Vec2 point : near) sum = sum + point;
        return sum / static_cast<float>(near.size());
    }
};

TEST_P(TolvernLevel, IsLostUntouchedAndWonByAFinger) {
    const Solution& solution = GetParam();
    OpenLevel(solution.Index);
    ASSERT_EQ(Find<LevelsHandler>()->CurrentLevel()->Object().Name(), solution.Level);

    ASSERT_TRUE(player.WaitUntil([] { return Figure().IsDead(); }, LevelSeconds));
    player.Wait(3);
    EXPECT_FALSE(IsWon());
    EXPECT_EQ(Master().SessionProgressService().TolvernData().TolvernEventLevelCompleted, solution.Index);

    OpenLevel(solution.Index);
    const std::size_t firstFrame = player.FrameCosts().size();
    std::size_t thrown = 0;
    for (double spent = 0; spent < LevelSeconds && !IsWon() && !Figure().IsDead(); spent += 0.5) {
        if (thrown < solution.Throwables.size()) {
            if (const auto crowd = CrowdNearby(solution.Crowd)) Throw(solution.Throwables[thrown++], *crowd);
        }
        std::ignore = FightFor(0.5);
    }
    ASSERT_TRUE(IsWon()) << "the figure " << (Figure().IsDead() ? "died" : "ran out of time") << " with "
                         << EnemiesAlive() << " enemies left";
    EXPECT_EQ(thrown, solution.Throwables.size());
    if (AreFramesTimed) {
        // Wall clock on a shared machine: a frame that the system took away is not the game's, so the slowest
        // hundredth is left out. BusiestTolvern measures the worst frame.
        std::vector<float> costs(player.FrameCosts().begin() + static_cast<std::ptrdiff_t>(firstFrame),
                                 player.FrameCosts().end());
        std::ranges::sort(costs);
        EXPECT_LT(costs.at(costs.size() * 99 / 100), FrameBudget) << "ms, the 99th percentile of the run's frames";
    }
    WaitForThePanel();
    const int next = solution.Index + 1 == static_cast<int>(Solutions.size()) ? 0 : solution.Index + 1;
    EXPECT_EQ(Master().SessionProgressService().TolvernData().TolvernEventLevelCompleted, next);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TolvernLevel, testing::ValuesIn(Solutions),
                         [](const auto& info) { return info.param.Level; });

}  // namespace
}  // namespace tarvelo::tolvern
