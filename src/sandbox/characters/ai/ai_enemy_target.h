#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "sandbox/characters/ai/target_config.h"

namespace tarvelo::sandbox {

class AIEnemyHasher;
class AIEnemyMark;

/// While casting, offers its object to every zombie that is near and can see it, and withdraws it from those that
/// have lost sight of it.
class AIEnemyTarget : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<AIEnemyHasher> aiEnemyHasher) { _aiEnemyHasher = aiEnemyHasher; }

    void StartCast() { _isCasting = true; }

    /// Its followers give it up at once.
    void StopCast();

    void TriggerEnemy(AIEnemyMark& mark) const;
    void RemoveTriggerEnemy(AIEnemyMark& mark) const;

private:
    void OnUpdate() override;
    void OnDestroy() override { StopCast(); }

    void OfferTo(AIEnemyMark& mark) const;

    engine::Ref<engine::GameObject> _rayCastFrom;
    TargetConfig _targetConfig;
    engine::LayerMask _blockTriggerLayers;
    float _castDelay = 0;
    engine::Config<AIAttackDistanceConfig> _aIAttackDistanceConfig;
    float _radiusToRemoveTrigger = 200;

    engine::Ref<AIEnemyHasher> _aiEnemyHasher;
    double _lastCastTime = 0;
    bool _isCasting = false;
};

}  // namespace tarvelo::sandbox
