/*
 * Declares the player's root component and the small interfaces through which other code reaches
 * it. PlayerPresenter owns the stats, life state, enemy searcher and attacker through unique_ptr,
 * and hands out the one stats object under several narrow types. PlayerLifeState links that object
 * to the rest: a hit or death arrives in OnDamaged or OnDead, and revival goes back through
 * IPlayerStatsDamage. The owned helpers start empty, so the accessors that dereference them depend
 * on their having been created first.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/content/config.h"
#include "modes/grimhold/aim/aim_system.h"
#include "modes/grimhold/aim/character_flipper.h"
#include "modes/grimhold/aim/near_entity_searcher.h"
#include "modes/grimhold/player/character_animator.h"
#include "modes/grimhold/player/character_movement.h"
#include "modes/grimhold/player/stats.h"
#include "modes/grimhold/player/stats_config.h"
#include "modes/grimhold/weapons/fire_weapon_handler.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/event_reward_roles.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::grimhold {

class CharacterBlinker;
class PlayerAttacker;

/// What the HUD's restart window and the end of a wave do for the player.
class IGameRestart {
public:
    virtual ~IGameRestart() = default;
    virtual void OnRestart(std::function<void()> onRiseUp) = 0;
};

class IWaveEnd {
public:
    virtual ~IWaveEnd() = default;
    virtual engine::Event<>& WaveEnd() = 0;
};

/// Marks the player for the triggers that look for it.
class IPlayer {
public:
    virtual ~IPlayer() = default;
};

class IStats {
public:
    virtual ~IStats() = default;
    virtual IStatsValue& StatsValue() = 0;
    virtual IStatsDamage& StatsDamage() = 0;
};

/// Turns the player's death into the restart offer, and heals the player when a wave ends.
class PlayerLifeState : public LifeState {
public:
    // The wave-end source has no field here, so the constructor is the one place that can use it.
    // The other four arguments match reference fields and must outlive this object.
    PlayerLifeState(CharacterBlinker& characterBlinker, IPlayerStatsDamage& statsHolder,
                    ICharacterAnimator& characterAnimator, IGameRestart& gameStateHandler, IWaveEnd& waveEnd);

    void OnDamaged() override;
    void OnDead() override;
    void OnRiseUp();

private:
    CharacterBlinker& _characterBlinker;
    IPlayerStatsDamage& _statsHolder;
    ICharacterAnimator& _characterAnimator;
    IGameRestart& _gameStateHandler;
};

class PlayerPresenter : public shell::CoroutineHost<Entity<shell::PlayerType>>,
                        public IStats,
                        public IPlayer,
                        public shell::IKeyKeeper {
public:
    // Constructor and destructor are defined out of line because PlayerAttacker is only
    // forward-declared here, and unique_ptr needs the complete type to delete it.
    PlayerPresenter();
    ~PlayerPresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(shell::GrimholdZData& data, IInput& input, IGameRestart& gameRestart, IWaveEnd& waveEnd, IBar& bar,
                   IWeaponButtonsHandler* weaponButtonsHandler, IFactory& factory);

    // This and the next three accessors return the same object under different types. They
    // dereference _statsHolder without a test, so it must have been filled before.
    IStatsValue& StatsValue() override { return *_statsHolder; }
    IStatsDamage& StatsDamage() override { return *_statsHolder; }
    IStatsUpgrade& StatsUpgrade() { return *_statsHolder; }
    PlayerStatsHolder& Stats() const { return *_statsHolder; }
    // The handler is a direct member, so its address is valid from the start; CompositeRoot passes
    // it to the base and the HUD before it calls Construct on the player.
    IWeaponHandler& WeaponHandler() { return _weaponHandler; }
    std::vector<IFireWeaponUpgrade*> FireWeapons() const;
    const PlayerMovement& Movement() const { return _movement; }
    const CharacterAnimator& Animator() const { return _animator; }
    const PlayerAttacker& Attacker() const { return *_playerAttacker; }
    engine::Ref<engine::GameObject> WuiPoint() const { return _wuiPoint; }

    bool HasKey() const override { return _hasKey; }
    void Collect() override { _hasKey = true; }
    void SetConfig(engine::Config<PlayerStatsConfig> config) { _config = config; }

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    std::vector<engine::Ref<FireWeaponPresenter>> _fireWeapons;
    std::vector<engine::Ref<engine::Collider>> _selfCollisions;
    engine::Ref<engine::Animator> _skeletonAnimation;
    CharacterFlipper _characterFlipper;
    FireWeaponHandler _weaponHandler;
    CharacterAnimator _animator;
    engine::Config<PlayerStatsConfig> _config;
    PlayerMovement _movement;
    AimSystem _aimSystem;
    engine::Ref<engine::GameObject> _defaultAimPoint;
    engine::Ref<engine::GameObject> _droneTargetPoint;
    engine::Ref<engine::GameObject> _wuiPoint;
    engine::LayerMask _targetLayer;
    engine::Ref<CharacterBlinker> _characterBlinker;

    shell::SetupOwnCollidersIgnor _ownCollidersIgnor;
    std::unique_ptr<PlayerStatsHolder> _statsHolder;
    // Declared after _statsHolder and so destroyed before it, since members are destroyed in
    // reverse order.
    std::unique_ptr<PlayerLifeState> _lifeState;
    std::unique_ptr<NearEntitySearcher<EnemyType>> _searcher;
    std::unique_ptr<PlayerAttacker> _playerAttacker;
    bool _hasKey = false;
    bool _isConstructed = false;
};

}  // namespace tarvelo::grimhold
