/*
 * Gathers the figure's parts as members of one component and shows them to the scene as IPlayer
 * and IDamagable. Calls from outside are passed straight on, damage to the stats and grenades to
 * the thrower. The parts hold pointers to one another, so they rely on staying in this object.
 */
#pragma once

#include "engine/core/component.h"
#include "modes/tolvern/player/player_aim.h"
#include "modes/tolvern/player/player_animator.h"
#include "modes/tolvern/player/player_stats.h"
#include "modes/tolvern/player/rage.h"
#include "modes/tolvern/scene/interfaces.h"
#include "modes/tolvern/throwables/grenades_thrower.h"
#include "modes/tolvern/weapons/player_weapon.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

class CompositeRootTolvern;

/// The figure who holds the street: it aims, fires, throws, dies and comes back.
class PlayerPresenter : public shell::CoroutineHost<>, public IPlayer, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CompositeRootTolvern& compositeRoot, IAmmoView& ammoView, IEnemySpawner& spawn,
                   ICameraShaker& cameraShaker, IConsumeItemsMenu& consumeItemsMenu, ITolvernHUD& hUD,
                   ITolvernGameState& gameState);

    engine::GameObject& Transform() const override { return Object(); }
    bool IsDead() const override { return _stats.IsDead(); }
    void OnWin() override;
    void TakeDamage(float damage) override { _stats.TakeDamage(damage); }
    // The kind of hit makes no difference to the figure: a bullet of 5 and a blast of 5 cost the
    // same health.
    void TakeDamage(float damage, DamageType /*type*/) override { _stats.TakeDamage(damage); }
    void ThrowGrenade(TolvernObjectType type, engine::Vec2 position) override {
        _grenadesThrower.Launch(type, position);
    }

    const PlayerStats& Stats() const { return _stats; }
    const PlayerWeapon& Weapon() { return _attacker.Weapon(); }
    const PlayerAim& Aim() const { return _aim; }

private:
    void OnDie();
    void OnRevived();
    void OnRageFull();
    void OnRageValueChanged() {}
    void OnRageEmpty();

    GrenadesThrower _grenadesThrower;
    PlayerAnimator _animator;
    PlayerAttacker _attacker;
    PlayerStats _stats;
    // Declared after the animator, attacker and stats that it points to, so it is destroyed before
    // them.
    PlayerAim _aim;
    Rage _rage;
    engine::Ref<CompositeRootTolvern> _compositeRoot;
    // Empty until Construct. OnDie and OnRevived use the spawner and the HUD without a test, so
    // fatal damage must not arrive earlier.
    engine::Ref<IEnemySpawner> _spawn;
    engine::Ref<ITolvernHUD> _hUD;
};

}  // namespace tarvelo::tolvern
