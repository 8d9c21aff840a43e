/*
 * Breathes fire while the player holds the fire button and controls the titan. Shoot starts a
 * routine that plays the effects and pulses the trigger collider, and OnTriggerEnter deals the
 * damage to what the collider touches. The routine has no end of its own, so it runs until
 * StopShooting is called, on release of the button or on loss of control.
 */
#include "sandbox/characters/titan/titan_flamethrower_presenter.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/control/controll_interlayer.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/core/game_componets.h"
#include "sandbox/scene/buttons/scaled_button.h"

namespace tarvelo::sandbox {

using namespace engine;

void TitanFlamethrowerPresenter::Describe(Fields& fields) {
    fields.Required("collider", _collider);
    fields.Required("particleFire", _particleFire);
    fields.Required("roar", _roar);
    fields.Required("controllInterlayer", _controllInterlayer);
    fields.Required("damage", _damage);
    fields.Optional("attackTime", _attackTime);
}

void TitanFlamethrowerPresenter::Construct(GameComponets& gameComponets) {
    gameComponets.TitanFireButton->OnDown.Subscribe(this, &TitanFlamethrowerPresenter::Shoot);
    gameComponets.TitanFireButton->OnUp.Subscribe(this, &TitanFlamethrowerPresenter::StopShooting);
}

void TitanFlamethrowerPresenter::Shoot() {
    // An enabled collider means that the fire is already burning.
    if (!_controllInterlayer->UnderControll() || _collider->IsEnabled()) return;
    // The collider is also off in the first frame of a burn and between two pulses, so the check
    // above can let a press through while a routine runs. Stopping that one keeps two loops from
    // switching the same collider.
    StopCoroutine(_current);
    _current = StartCoroutine(Burn());
}

void TitanFlamethrowerPresenter::StopShooting() {
    // A routine left running would switch the collider on again at its next pulse.
    StopCoroutine(_current);
    _collider->SetEnabled(false);
    _particleFire->Stop();
    _roar->Stop();
}

// Control can end with a finger still on the button.
void TitanFlamethrowerPresenter::OnUpdate() {
    if (_current && !_controllInterlayer->UnderControll()) StopShooting();
}

Routine TitanFlamethrowerPresenter::Burn() {
    co_await NextFrame();
    _particleFire->Play();
    _roar->Play();
    while (true) {
        // Damage comes only on entry, so the collider goes off for a frame to let a victim that
        // stays in the flames enter again. With an _attackTime of 1, it is on for half a second at
        // a time, which makes roughly two hits a second.
        _collider->SetEnabled(true);
        co_await Seconds(_attackTime / 2);
        _collider->SetEnabled(false);
        co_await NextFrame();
    }
}

// The titan's colliders all ignore each other, and this is one of them.
void TitanFlamethrowerPresenter::OnTriggerEnter(Collider& other) {
    const Ref<RigidBody> body = other.Body();
    // The victim is sought on the object that owns the rigid body, which need not be the one with
    // the collider. Colliders without a body, such as plain scenery, take no damage.
    const Ref<IDamagable> victim = body ? body->Object().GetComponent<IDamagable>() : nullptr;
    if (victim) victim->ApplyDamage(_damage, Object(), true, DamageType::Fire, {});
}

}  // namespace tarvelo::sandbox
