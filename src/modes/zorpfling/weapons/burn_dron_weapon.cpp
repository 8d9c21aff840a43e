/*
 * Burns one enemy, in one of two ways. Flying into a living enemy burns it on the spot, while a
 * tap makes the drone spin, choose an enemy within its radius and dart at it, or burst where it is
 * if there is none. Whichever comes first sets the activated flag, after which collisions are
 * ignored. Both ways end by switching the drone's object off once the explosion has had time to
 * play.
 */
#include "modes/zorpfling/weapons/burn_dron_weapon.h"

#include <vector>

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "modes/zorpfling/drones/destructable.h"
#include "modes/zorpfling/drones/zorp_dron_movement.h"
#include "modes/zorpfling/enemies/zorp_enemy_presenter.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

// An empty reference counts as not living, so callers need no check of their own.
bool IsLiving(const Ref<ZorpEnemyPresenter>& enemy) { return enemy && !enemy->ZorpDestructable().IsDead(); }

}  // namespace

void BurnDronWeapon::Describe(Fields& fields) {
    DronWeapon::Describe(fields);
    fields.Required("fire", _fire);
    fields.Required("fireExplosion", _fireExplosion);
    fields.Required("audioSource", _audioSource);
    fields.Required("collider", _collider);
    fields.Optional("moveToTargetSpeed", _moveToTargetSpeed);
    fields.Optional("radius", _radius);
    fields.Optional("rotationDuration", _rotationDuration);
    fields.Optional("rotationSpeed", _rotationSpeed);
}

void BurnDronWeapon::OnCollisionEnter(const Collision& collision) {
    if (_hasActivated) return;
    // Done is reported from here on the first touch only, yet later touches still go on to the
    // enemy check, so a drone that bounces off the ground can burn an enemy afterwards.
    if (!std::exchange(_hasCollided, true)) OnDone();
    const auto enemy = collision.Other.Object().GetComponent<ZorpEnemyPresenter>();
    if (!IsLiving(enemy)) return;
    _hasActivated = true;
    _fireExplosion->Play();
    _audioSource->Play();
    enemy->CommonDestructable().OnCollided(&collision, DamageType::Burn, 0);
    Model->SetActive(false);
    Movement->Stop();
    Object().SetAngle(0);
    // Waits out the explosion, because the object going inactive at once could cut it short.
    Tweens().DelayedCall(_fireExplosion->Settings.Duration, [this] { Object().SetActive(false); });
}

void BurnDronWeapon::OnClicked() {
    OnDone();
    _hasActivated = true;
    // With its collider off, the drone can pass through whatever lies between it and the target.
    _collider->SetEnabled(false);
    StartCoroutine(Burn());
}

// Living enemies come first: with one living and two dead in range, the living one is always
// taken. A dead one is chosen only when no living one is near, and null means no enemy at all. The
// lists hold colliders, so an enemy found through two of them is twice as likely to be picked.
Ref<Collider> BurnDronWeapon::PickTarget() const {
    std::vector<Ref<Collider>> living;
    std::vector<Ref<Collider>> any;
    for (const auto& collider :
         Physics().OverlapCircle(Object().Position(), _radius, {LayerMask::All(), Triggers::Skip})) {
        const auto enemy = collider->Object().GetComponent<ZorpEnemyPresenter>();
        if (!enemy) continue;
        any.push_back(collider);
        if (IsLiving(enemy)) living.push_back(collider);
    }
    if (!living.empty()) return Random().Pick(living);
    if (!any.empty()) return Random().Pick(any);
    return nullptr;
}

Routine BurnDronWeapon::Burn() {
    Movement->Stop();
    _fire->Play();
    Model->SetLocalAngle(0);
    // Counts the field itself down, so afterwards it no longer holds the configured time. The turn
    // is in degrees for each fixed step, not each second: a speed of 10 over 50 steps makes 500
    // degrees.
    while (_rotationDuration > 0) {
        Object().SetAngle(Object().Angle() - _rotationSpeed);
        _rotationDuration -= Clock::FixedDelta;
        co_await NextFixedStep();
    }

    // Chosen after the spin, so enemies count by where they are now and not where they were at the
    // tap.
    const Ref<Collider> target = PickTarget();
    if (!target) {
        Burst();
        co_return;
    }
    const Ref<GameObject> targetObject = &target->Object();
    const auto destructable = targetObject->GetComponent<IDestructable>();
    const Vec2 towards = targetObject->Position() - Object().Position();
    Model->SetAngle(towards.Angle());
    // Despite its name, the move speed is the flight's length in seconds, so a larger value is
    // slower. The damage comes when the move completes, not from contact. The ease draws the drone
    // back a little before it darts forward.
    Tweens()
        .Move(&Object(), targetObject->Position(), _moveToTargetSpeed)
        .Eased(Ease::InBack)
        .OnComplete([this, destructable] {
            // With no collision behind this hit, null is passed for it. The effects below play
            // even if there is nothing to damage.
            if (destructable) destructable->OnCollided(nullptr, DamageType::Burn, 0);
            _fireExplosion->Play();
            _audioSource->Play();
            _fire->Stop();
            Model->SetActive(false);
            PlayCameraShake();
        });
    // Matches the length of the move, so the next wait begins about when the explosion does. A
    // move of 0.5 s and an explosion of 1 s switch the object off after 1.5 s.
    co_await Seconds(_moveToTargetSpeed);
    co_await Seconds(_fireExplosion->Settings.Duration);
    Object().SetActive(false);
}

// The same ending as a completed dart, but with no damage dealt. Burn returns right after calling
// it, so the switching off is left to a delayed call.
void BurnDronWeapon::Burst() {
    _fire->Stop();
    _fireExplosion->Play();
    _audioSource->Play();
    Model->SetActive(false);
    PlayCameraShake();
    Tweens().DelayedCall(_fireExplosion->Settings.Duration, [this] { Object().SetActive(false); });
}

}  // namespace tarvelo::zorpfling
