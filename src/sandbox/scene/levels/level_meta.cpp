/*
 * Tracks which levels and collectables have been paid for, and works out what the present run
 * earns. Loading a level selects its record, pickups are then gathered against that record, and
 * `ApplyReward` pays and marks them. The total is computed afresh from those marks on each
 * request.
 */
#include "sandbox/scene/levels/level_meta.h"

#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/progress/data_loader.h"
#include "sandbox/scene/progress/game_param_factory.h"
#include "sandbox/scene/progress/player_level_system.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// Rewards of other types add nothing: 10 soft, 5 experience and 15 soft give 25 for soft.
int SumOf(ParamType type, const std::vector<RewardConfig>& rewards) {
    int sum = 0;
    for (const RewardConfig& reward : rewards) sum += reward.Type == type ? reward.Value : 0;
    return sum;
}

}  // namespace

void LevelMeta::Construct(DataLoader& dataLoader, LocationLoader& locationLoader, GameParamFactory& gameParamFactory,
                          PlayerLevelSystem& playerLevelSystem) {
    _dataLoader = dataLoader;
    _locationLoader = locationLoader;
    _gameParamFactory = gameParamFactory;
    _playerLevelSystem = playerLevelSystem;
    locationLoader.OnLevelLoaded.Subscribe(this, &LevelMeta::SetConfig);
}

void LevelMeta::Initialize() {
    // The list must be in place before the loader starts, because loading a level there raises
    // `OnLevelLoaded`, and `SetConfig` searches this list.
    _levelDatas = _dataLoader->Snapshot().LevelDataList.Levels;
    _locationLoader->Initialize();
}

void LevelMeta::Save() const { _dataLoader->SaveLevelData(_levelDatas); }

void LevelMeta::SetConfig(Config<LevelConfig> config) {
    _levelConfig = config;
    const auto record = std::ranges::find(*_levelDatas, config->ID, &LevelData::ID);
    // A level met for the first time gets a new record under its ID.
    _currentLevelData = record != _levelDatas->end() ? *record : _levelDatas->emplace_back(config->ID);
}

// Needs a loaded level, as the check reads its record. A collectable from an earlier run raises
// the total but is not queued for payment.
void LevelMeta::AddCollectableReward(const std::vector<RewardConfig>& rewards, int id) {
    ++_totalCollectable;
    if (!WasCollected(id)) _collectableDatas.push_back({id, rewards});
}

bool LevelMeta::WasCollected(int id) const {
    return std::ranges::count(_currentLevelData->CompletedCollectables, id) > 0;
}

int LevelMeta::GetTotalReward(ParamType type) const {
    // With 100 for the level and 20 for a new collectable, the sum is 120, or 240 once increased.
    // If the level was completed before, it is 20, or 40.
    int sum = _currentLevelData->IsCompleted ? 0 : SumOf(type, _levelConfig->Rewards);
    for (const CollectableRewards& collectable : _collectableDatas) {
        if (!WasCollected(collectable.ID)) sum += SumOf(type, collectable.Rewards);
    }
    return _increaseReward ? sum * INCREASE_REWARD_K : sum;
}

void LevelMeta::ApplyReward() {
    // Payment comes before the marks below. Marking first would make `GetTotalReward` return 0,
    // and for the same reason a window that shows the total must read it before this call.
    _playerLevelSystem->AddExperience(GetTotalReward(ParamType::Experience));
    _gameParamFactory->GetParam(ParamType::SoftValue)->ChangeValue(GetTotalReward(ParamType::SoftValue));

    _currentLevelData->IsCompleted = true;
    for (const CollectableRewards& collectable : _collectableDatas) {
        if (!WasCollected(collectable.ID)) _currentLevelData->CompletedCollectables.push_back(collectable.ID);
    }
    _dataLoader->Save();
}

}  // namespace tarvelo::sandbox
