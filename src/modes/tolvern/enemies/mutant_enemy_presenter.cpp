/*
 * Lets the mutant walk up to a distance, stand there and shoot a bullet that flies until it
 * touches the player. The movement measures against the player's position at the start of the walk
 * and calls back on arrival, which starts the shooting routine. Each shot launches the same bullet
 * object, which on a hit hides itself and goes back to where it was launched.
 */
#include "modes/tolvern/enemies/mutant_enemy_presenter.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "modes/tolvern/enemies/enemy_movement.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float FirstDelay = 0.3F;  // seconds after arriving

}  // namespace

void MutantBullet::Describe(Fields& fields) {
    fields.Required("decal", _decal);
    fields.Optional("direction", _direction);
    fields.Optional("speed", _speed);
}

void MutantBullet::Launch(float damage) {
    // Read at every launch, as the mutant may have moved since the last one.
    _origPosition = Object().Position();
    _damage = damage;
    Object().SetActive(true);
    _current = StartCoroutine(Flight());
}

Routine MutantBullet::Flight() {
    // Has no end of its own; a hit on the player stops it from OnTriggerEnter.
    while (true) {
        StepAlong(Object(), _direction, _speed);
        co_await NextFixedStep();
    }
}

void MutantBullet::OnTriggerEnter(Collider& other) {
    const Ref<IPlayer> player = other.Object().GetComponent<IPlayer>();
    // Anything that is not the player is flown through.
    if (!player) return;
    // Taken before the bullet is put back, so the splash appears where it hit.
    const Ref<GameObject> splash = _decal.Take(Object().Position());
    if (const Ref<ParticleSystem> particles = splash->GetComponent<ParticleSystem>()) particles->Play();
    player->TakeDamage(_damage);
    Object().SetActive(false);
    Object().SetPosition(_origPosition);
    if (_current) StopCoroutine(_current);
    _current = nullptr;
}

void MutantEnemyMovement::Describe(Fields& fields) {
    EnemyMovementBase::Describe(fields);
    fields.Optional("directionForward", _directionForward);
    fields.Optional("directionBack", _directionBack);
    fields.Optional("firstDistanceForAttack", _firstDistanceForAttack);
    fields.Optional("nextStepMoveDistance", _nextStepMoveDistance);
}

void MutantEnemyMovement::StartMove() {
    if (_current) _coroutine->StopCoroutine(_current);
    _isWalking = true;
    _animator->Walk();
    // The target is the player's position now; a player who moves later is not followed.
    _current = _coroutine->StartCoroutine(
        Walking(_player->Transform().Position(), _firstDistanceForAttack, _directionForward));
}

Routine MutantEnemyMovement::Walking(Vec2 target, float threshold, Vec2 direction) {
    _isMoving = true;
    while (!_health->IsDead()) {
        StepAlong(*_root, direction, _currentSpeed);
        // The threshold is a squared distance: with 50, the mutant walks on at 8 away (64) and
        // stops at 7 (49).
        if (shell::Distance::GetDistanceX(_root->Position(), target) <= threshold) {
            OnTargetReached();
            co_return;
        }
        co_await NextFixedStep();
    }
}

void MutantEnemyMovement::OnTargetReached() {
    _hasReady = true;
    // Comes before the callback, which starts the attack and its own clips.
    _animator->Idle();
    _current = nullptr;
    _isWalking = false;
    _isMoving = false;
    _onTargetReached();
}

void MutantAttack::Describe(Fields& fields) {
    fields.Required("mutantBullet", _mutantBullet);
    fields.Required("shoot", _shoot);
    fields.Optional("damage", _damage);
    fields.Optional("delayAfterShoot", _delayAfterShoot);
}

void MutantAttack::Construct(EnemyAnimator& animator, IPlayer& player, shell::ICoroutine& coroutine) {
    EnemyAttacker::Construct(animator, player, coroutine);
    // Hidden until Launch shows it.
    _mutantBullet->Object().SetActive(false);
}

// Despite its name this shoots on until the player is dead. StartLoopedAttack keeps its empty base
// version, so arrival has to come through here.
void MutantAttack::StartOnceAttack() { _current = Coroutine->StartCoroutine(Shooting()); }

void MutantAttack::StopAttack() {
    if (_current) Coroutine->StopCoroutine(_current);
    _current = nullptr;
}

Routine MutantAttack::Shooting() {
    co_await Seconds(FirstDelay);
    while (!Player->IsDead()) {
        Animator->Attack();
        _shoot->Play();
        // The bullet leaves as the attack clip starts, not at its end.
        _mutantBullet->Launch(_damage);
        co_await Animator->Cycle();
        Animator->Idle();
        // Counted in real time, unlike the first delay. With the defaults, shots come one clip and
        // 1 second apart.
        co_await RealSeconds(_delayAfterShoot);
    }
}

}  // namespace tarvelo::tolvern
