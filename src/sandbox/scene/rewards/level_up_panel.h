#pragma once

#include "sandbox/scene/library/base_data.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class ObjectAccess;

/// An item that a new level has unlocked.
class RewardUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Show(const BaseData& data);

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Label> _name;
};

/// Celebrates a new level with the items that it unlocks, one by one. `fakeLevel` is the level that has been reached,
/// and `level` the one before the reward.
class LevelUpPanel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(ObjectAccess& objectAccess);

    /// Counts as opened even when there is nothing to show.
    void Show(int level, int fakeLevel);
    bool IsOpened() const { return _isOpened; }

    void PrepareRewards(int level, int fakeLevel);
    bool HaveRewards() const { return !_unlockedObjects.empty(); }
    void ApplyRewards();

private:
    engine::Routine Reveal();

    engine::Ref<engine::Label> _label;
    engine::Ref<engine::GameObject> _rewardParent;
    engine::Template<RewardUI> _rewardPrefab;

    engine::Ref<ObjectAccess> _objectAccess;
    std::vector<engine::Config<BaseData>> _unlockedObjects;
    bool _isOpened = false;
};

}  // namespace tarvelo::sandbox
