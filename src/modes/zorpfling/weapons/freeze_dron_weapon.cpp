/*
 * Freezes what is round the drone, started by a tap or by a touch that comes before it; both go
 * through OnClicked. The Freeze coroutine halts the drone, waits, sets off the blast and hides the
 * model, then visits the targets one by one. The object is switched off last, when the blast has
 * stopped playing.
 */
#include "modes/zorpfling/weapons/freeze_dron_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/zorpfling/drones/destructable.h"
#include "modes/zorpfling/drones/zorp_dron_movement.h"

namespace tarvelo::zorpfling {

using namespace engine;

void FreezeDronWeapon::Describe(Fields& fields) {
    DronWeapon::Describe(fields);
    fields.Required("iceExplosion", _iceExplosion);
    fields.Required("freezeSmallExplosion", _freezeSmallExplosion);
    fields.Required("audioSource", _audioSource);
    fields.Optional("radius", _radius);
    fields.Optional("freezeWaitTime", _freezeWaitTime);
    fields.Optional("delayExplosion", _delayExplosion);
}

void FreezeDronWeapon::OnCollisionEnter(const Collision& /*collision*/) {
    if (!_hasActivated) OnClicked();
}

void FreezeDronWeapon::OnClicked() {
    OnDone();
    _hasActivated = true;
    StartCoroutine(Freeze());
}

Routine FreezeDronWeapon::Freeze() {
    PlayCameraShake();
    Movement->Stop();
    co_await RealSeconds(_delayExplosion);
    _iceExplosion->Play();
    _audioSource->Play();
    Model->SetActive(false);

    // Reach is measured after the delay, so something that moved in during the wait is caught and
    // something that left is not.
    const std::vector<Ref<Collider>> inReach =
        Physics().OverlapCircle(Object().Position(), _radius, {LayerMask::All(), Triggers::Skip});
    for (const auto& collider : inReach) {
        if (!collider || !collider->Body()) continue;
        const auto target = collider->Body()->Object().GetComponent<IDestructable>();
        if (!target) continue;
        target->OnCollided(nullptr, DamageType::Freeze, 0);
        _freezeSmallExplosion->Object().SetPosition(collider->Object().Position());
        _freezeSmallExplosion->Play();
        // Only a frozen target costs a wait: 20 of them at 0.03 seconds are spread over 0.6
        // seconds.
        co_await RealSeconds(_freezeWaitTime);
    }
    const ParticleSystem* blast = &*_iceExplosion;
    co_await Until([blast] { return !blast->IsPlaying(); });
    Object().SetActive(false);
}

}  // namespace tarvelo::zorpfling
