#pragma once

#include <vector>

#include "sandbox/scene/levels/level_config.h"
#include "sandbox/scene/puzzles/level_end_conditions.h"

namespace tarvelo::sandbox {

class LevelMeta;
class SignalBus;
class WinWindow;

/// Reports a solved puzzle to the scene. Solving it within `shotsPerLevel` earns all of its stars; otherwise none.
class LevelRewardConditions : public engine::Component, public IPuzzleLevelWinReaction {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(WinWindow& winWindow, LevelMeta& levelMeta, SignalBus& signalBus);

    void HandleShot() { ++_shotsDone; }
    void GiveTarvelosBasedOnShots() const;
    void GiveTarvelos(int amount) const;

    void OnLevelWin() override;

private:
    std::vector<RewardConfig> _rewardConfigs;  // of each star
    int _shotsPerLevel = 0;
    engine::Sprite _sprite;
    float _winDelay = 0;  // seconds in which to watch the last enemy fall

    engine::Ref<LevelMeta> _levelMeta;
    engine::Ref<SignalBus> _signalBus;
    int _shotsDone = 0;
};

}  // namespace tarvelo::sandbox
