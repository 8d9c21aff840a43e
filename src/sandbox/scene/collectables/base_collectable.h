#pragma once

#include "engine/content/object_pool.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/scene/collectables/collectables_type.h"
#include "sandbox/scene/levels/level_config.h"
#include "sandbox/scene/rules/player_trigger.h"

namespace tarvelo::engine {
class AudioSource;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Something in a level that the player picks up by touching it, and that adds to the level's reward.
class BaseCollectable : public TarveloEntity {
public:
    void Describe(engine::Fields& fields) override;

    engine::Sprite UISprite() const { return _uISprite; }
    CollectablesType Type() const { return _type; }

    /// What the level's record knows it by.
    void SetId(int id) { _id = id; }

protected:
    virtual void Collect();

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    CollectablesType _type = CollectablesType::None;
    engine::Sprite _uISprite;
    PlayerTrigger _trigger;
    std::vector<RewardConfig> _rewardConfigs;
    engine::Ref<engine::GameObject> _visualTransform;
    engine::Ref<engine::AudioSource> _audioSource;
    std::optional<engine::ObjectPool> _particlePool;
    bool _fly = false;  // bobs up and down
    float _flyDelta = 0;
    float _flyDuration = 1;

    int _id = 0;
    engine::Ref<engine::Tween> _flyTween;
};

}  // namespace tarvelo::sandbox
