/*
 * Declares an enemy whose two patterns differ only in their configs. The patterns hold mere
 * references to states, which `_states` owns, so the two must live and die together.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "sandbox/characters/ai/ai_base.h"

namespace tarvelo::sandbox {

class AICharacterControll;
class AIEnemyMark;
class BaseCharacter;
class PickableWeapon;
class PlayAudio;
struct AIAttackConfig;
struct AIMoveTowardTargetConfig;
struct AIWanderConfig;

/// Wanders until a target offers itself, then goes for it and claws at it. It has one pattern for people and one for
/// vehicles, and starts over from wandering whenever its target changes.
class AIZombie : public AIEnemy {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

    /// Once, after its character has been constructed.
    void Initialize(std::vector<engine::Ref<engine::Collider>> selfColliders);

    // Needs the game components and the colliders, so it comes after `Construct` and `Initialize`.
    void InitStateMachine() override;
    void SetTarget(const TargetConfig& targetConfig) override;

private:
    void Tick() override;

    void CreateWeapon();
    AIPattern CreatePattern(engine::Config<AIWanderConfig> wanderConfig,
                            engine::Config<AIMoveTowardTargetConfig> moveConfig,
                            engine::Config<AIAttackConfig> attackConfig);
    // Defined in the source file, so it can be used only there.
    template <class T, class... Args>
    T& CreateState(Args&&... args);
    void SwitchPattern(const AIPattern& pattern);
    void OnDie();

    // The target's transform must be set.
    float DistanceToTarget() const;
    // Measures to the target's near edge, taking the width as centred: at a distance of 3 and a
    // width of 2 the gap is 2. It is negative once the body is inside that edge.
    float GapToTarget() const { return DistanceToTarget() - _targetConfig.Width / 2; }

    engine::Ref<engine::GameObject> _mainBodyTransform;
    engine::Ref<BaseCharacter> _character;
    engine::Ref<AICharacterControll> _aICharacterControll;
    engine::Ref<AIEnemyMark> _aIEnemyMark;
    engine::Template<PickableWeapon> _pickableWeapon;
    engine::Ref<engine::GameObject> _weaponParent;
    engine::Config<AIWanderConfig> _wanderConfig;
    engine::Config<AIMoveTowardTargetConfig> _moveTowardTargetConfig;
    engine::Config<AIAttackConfig> _attackConfig;
    engine::Config<AIWanderConfig> _wanderVehicleConfig;
    engine::Config<AIMoveTowardTargetConfig> _moveTowardTargetVehicleConfig;
    engine::Config<AIAttackConfig> _attackVehicleConfig;
    engine::Ref<PlayAudio> _groan;
    engine::Ref<PlayAudio> _snarl;

    std::vector<engine::Ref<engine::Collider>> _selfColliders;
    engine::Ref<PickableWeapon> _pickableWeaponInstance;
    // Holds six states, three for each pattern, and keeps them for the zombie's whole life, since
    // a switch of pattern only changes which of them are in use.
    std::vector<std::unique_ptr<AIState>> _states;
    AIPattern _characterPattern;
    AIPattern _vehiclePattern;
};

}  // namespace tarvelo::sandbox
