/*
 * Counts the weapon's shots and, when the puzzle is won, checks the count against the budget,
 * books the stars and reports the win after a delay.
 */
#include "sandbox/scene/puzzles/level_reward_conditions.h"

#include "engine/content/fields.h"
#include "engine/core/world.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/levels/level_meta.h"
#include "sandbox/scene/puzzles/puzzle_range_pickable_weapon.h"
#include "sandbox/scene/windows/win_window.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr int StarCount = 3;

}  // namespace

void LevelRewardConditions::Describe(Fields& fields) {
    fields.Required("rewardConfigs", _rewardConfigs);
    fields.Required("shotsPerLevel", _shotsPerLevel);
    fields.Required("sprite", _sprite);
    fields.Optional("winDelay", _winDelay);
}

void LevelRewardConditions::Construct(WinWindow& winWindow, LevelMeta& levelMeta, SignalBus& signalBus) {
    _levelMeta = levelMeta;
    _signalBus = signalBus;
    for (int star = 0; star < StarCount; ++star) winWindow.AddCollectables(_sprite);
    // Only the weapon found here is counted, so it has to be in the scene before this runs.
    Objects().Find<PuzzleRangePickableWeapon>()->Shooted.Subscribe(this, &LevelRewardConditions::HandleShot);
}

void LevelRewardConditions::GiveTarvelosBasedOnShots() const {
    // With a budget of 3, a win on the third shot still earns all the stars, and one on the fourth
    // earns none.
    if (_shotsDone <= _shotsPerLevel) GiveTarvelos(StarCount);
}

void LevelRewardConditions::GiveTarvelos(int amount) const {
    for (int id = 0; id < amount; ++id) _levelMeta->AddCollectableReward(_rewardConfigs, id);
}

void LevelRewardConditions::OnLevelWin() {
    // The stars are booked at once, so they are in place before the delayed signal goes out.
    GiveTarvelosBasedOnShots();
    Invoke(_winDelay, [this] { _signalBus->OnWin(); });
}

}  // namespace tarvelo::sandbox
