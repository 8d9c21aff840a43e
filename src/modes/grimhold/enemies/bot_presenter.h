#pragma once

#include <memory>

#include "engine/ai/behaviour_tree.h"
#include "engine/ai/navigation.h"
#include "engine/content/config.h"
#include "modes/grimhold/aim/character_flipper.h"
#include "modes/grimhold/aim/near_entity_searcher.h"
#include "modes/grimhold/player/character_animator.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/player/stats.h"
#include "modes/grimhold/player/stats_config.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::grimhold {

template <class TargetType>
class IBotAttackHandler {
public:
    virtual ~IBotAttackHandler() = default;
    virtual void AttackEntity() = 0;
    virtual void AttackProp() = 0;
    virtual void SetTarget(IEntity<TargetType>* target) = 0;
};

template <class TargetType>
class BotAttackHandler : public IBotAttackHandler<TargetType> {
public:
    BotAttackHandler(float damage, shell::ICoroutine& coroutine) : Coroutine(coroutine), Damage(damage) {}
    void SetTarget(IEntity<TargetType>* target) final { Target = target; }
    void AttackProp() override {}

protected:
    IEntity<TargetType>* Target = nullptr;
    shell::ICoroutine& Coroutine;
    float Damage;
};

/// What every unit but the player is: a kind of its own, a tree that drives it, and a circle of sight around it in
/// which it looks for its targets. Enemies and bosses look for the player; allies and the drone for enemies.
template <class TSelfType, class TTargetType>
class BotPresenter : public shell::CoroutineHost<Entity<TSelfType>>, public IStats {
public:
    void Describe(engine::Fields& fields) override {
        Entity<TSelfType>::Describe(fields);
        // The drone flies and has no skeleton: it goes without a way-finder and an animator.
        fields.Optional("navMeshAgent", NavMeshAgent);
        fields.Optional("animator", Animator);
        fields.Required("behavior", Behavior);
        fields.Required("config", Config);
        fields.Required("targetLayer", TargetLayer);
        fields.Optional("aimPoint", _aimPoint);
    }

    IStatsValue& StatsValue() override { return *Stats; }
    IStatsDamage& StatsDamage() override { return *Stats; }

    /// Matters only before `Construct`, which reads the sight and the numbers.
    virtual void ChangeConfig(engine::Config<EnemyStatsConfig> config) { Config = config; }

    ICharacterFlipper& CharacterFlipper() { return Flipper; }
    IBotAttackHandler<TTargetType>& BotAttack() { return *AttackHandler; }
    INearEntitySearcher<TTargetType>& NearEntitySearcher() { return *Searcher; }
    engine::Ref<engine::GameObject> AimPoint() const { return _aimPoint; }
    const EnemyStatsConfig& GetConfig() const { return *Config; }
    bool IsDead() const { return LifeState && LifeState->IsDead(); }

protected:
    BotPresenter() = default;

    /// Subclasses call this first: the unit starts looking around and its tree starts thinking.
    virtual void Construct() {
        Searcher = std::make_unique<grimhold::NearEntitySearcher<TTargetType>>(
            this->Object(), TargetLayer, Config->AttackRange, engine::Vec2{}, engine::Vec2{});
        Behavior->SetEnabled(true);
    }

    void InitializeStats(ILifeState* lifeState, IBar* bar) { Stats->Initialize(lifeState, bar); }

    engine::Ref<engine::NavAgent> NavMeshAgent;
    CharacterAnimator Animator;
    grimhold::CharacterFlipper Flipper;
    engine::Ref<engine::BehaviourTree> Behavior;
    engine::Config<EnemyStatsConfig> Config;
    engine::LayerMask TargetLayer;
    std::unique_ptr<grimhold::NearEntitySearcher<TTargetType>> Searcher;
    std::unique_ptr<BotAttackHandler<TTargetType>> AttackHandler;
    std::unique_ptr<grimhold::LifeState> LifeState;
    std::unique_ptr<grimhold::Stats> Stats;

private:
    engine::Ref<engine::GameObject> _aimPoint;
};

}  // namespace tarvelo::grimhold
