#pragma once

#include "engine/content/config.h"
#include "sandbox/scene/levels/level_config.h"
#include "sandbox/scene/progress/snapshot.h"

namespace tarvelo::sandbox {

class DataLoader;
class GameParamFactory;
class LocationLoader;
class PlayerLevelSystem;

struct CollectableRewards {
    int ID;
    std::vector<RewardConfig> Rewards;
};

/// Keeps the records of the levels, and pays for the present one. A level and each of its collectables pay only once.
class LevelMeta : public engine::Tracked {
public:
    static constexpr int INCREASE_REWARD_K = 2;

    void Construct(DataLoader& dataLoader, LocationLoader& locationLoader, GameParamFactory& gameParamFactory,
                   PlayerLevelSystem& playerLevelSystem);
    void Initialize();
    void Save() const;

    void AddCollectableReward(const std::vector<RewardConfig>& rewards, int id);

    /// Picked up in this run; those of them that are new; and those of earlier runs.
    int TotalCollectable() const { return _totalCollectable; }
    int NewCollectableCount() const { return static_cast<int>(_collectableDatas.size()); }
    int AlreadyCollected() const { return static_cast<int>(_currentLevelData->CompletedCollectables.size()); }

    int GetTotalReward(ParamType type) const;
    void IncreaseReward() { _increaseReward = true; }

    /// Pays, marks the level and its collectables as done, and writes the snapshot.
    void ApplyReward();

private:
    void SetConfig(engine::Config<LevelConfig> config);
    bool WasCollected(int id) const;

    engine::Ref<DataLoader> _dataLoader;
    engine::Ref<LocationLoader> _locationLoader;
    engine::Ref<GameParamFactory> _gameParamFactory;
    engine::Ref<PlayerLevelSystem> _playerLevelSystem;

    SharedList<LevelData> _levelDatas;
    engine::Config<LevelConfig> _levelConfig;
    engine::Ref<LevelData> _currentLevelData;
    std::vector<CollectableRewards> _collectableDatas;
    int _totalCollectable = 0;
    bool _increaseReward = false;
};

}  // namespace tarvelo::sandbox
