/*
 * Runs one step of the player's combat: search, face, aim and fire, or cease fire. The weapon
 * keeps its own cadence, so this step just repeats its request while a target stands.
 */
#include "modes/grimhold/weapons/player_attacker.h"

#include "modes/grimhold/aim/aim_system.h"
#include "modes/grimhold/aim/character_flipper.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/player/character_animator.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void PlayerAttacker::FixedTick() {
    IEntity<EnemyType>* found = _searcher.FindByBox();
    // An enemy or a boss; anything else is none.
    auto* enemy = dynamic_cast<BotPresenter<EnemyType, shell::PlayerType>*>(found);
    _enemy = enemy != nullptr ? found : nullptr;
    const AnimationStates state = _animator.CurrentState();
    // While climbing or dead the player keeps the found target but drops to the branch below,
    // which stops the gun.
    if (_enemy != nullptr && state != AnimationStates::Climb && state != AnimationStates::Death) {
        _flipper.SetHasTarget(true);
        // Own position taken from the enemy's gives the direction: from X 2 to an enemy at X 5 it
        // is +3.
        _flipper.Flip(0, *_transform, _enemy->Transform().Position() - _transform->Position());
        if (_animator.CanAnimAim()) _animator.TryPlayAim();
        // A boss is met with the default point in place of his own.
        const Ref<GameObject> aim = _enemy->Type() == EnemyType::Boss ? _defaultAimPoint : enemy->AimPoint();
        if (aim) _aimSystem.CalculatePoint(*aim);
        if (_weaponPresenter != nullptr) _weaponPresenter->Shoot();
        return;
    }
    if (_weaponPresenter != nullptr) _weaponPresenter->OnDeactive();
    _flipper.SetHasTarget(false);
}

}  // namespace tarvelo::grimhold
