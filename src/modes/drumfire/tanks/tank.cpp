/*
 * Carries a tank through its turns and its death on the state that Construct sets up, so Construct
 * has to come first. While a turn lasts, physics steps turn the stick into spent fuel and
 * movement, and drags move a target that sets the barrel's direction and the shot's power. Shoot
 * bars further driving and firing at once, but OnEndTurn waits for the shell to report its burst.
 * Damage feeds the smoke and fire and, at zero health, starts a death that goes on after Die has
 * returned.
 */
#include "modes/drumfire/tanks/tank.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "modes/drumfire/aiming/aim.h"
#include "modes/drumfire/aiming/input.h"
#include "modes/drumfire/aiming/tank_barrel.h"
#include "modes/drumfire/game/coroutine_provider.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/death.h"
#include "modes/drumfire/tanks/tank_view.h"
#include "modes/drumfire/tanks/vehicle_animator.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

constexpr float SlowestDrive = 0.2F;  // of the speed, at the least deflection
constexpr float DeathShakeTime = 0.8F;
constexpr float DeathShakeStrength = 0.2F;
constexpr float AimTargetReach = 5;  // beyond the distance of full power

}  // namespace

void DamageModel::Describe(Fields& fields) {
    fields.Optional("fireParticles", _fireParticles);
    fields.Optional("smokePartiles", _smokePartiles);
}

// max is the divisor and must not be 0. The limits are exclusive: with a max of 100, a health of
// 50 starts the smoke and 25 the fire as well. A system that already plays is left alone, so later
// hits do not call Play again.
void DamageModel::OnHealthChange(float current, float max) const {
    const float share = current / max;
    if (share < SmokeBelow && _smokePartiles && !_smokePartiles->IsPlaying()) _smokePartiles->Play();
    if (share < FireBelow && _fireParticles && !_fireParticles->IsPlaying()) _fireParticles->Play();
}

void DamageModel::Stop() const {
    if (_smokePartiles) _smokePartiles->Stop();
    if (_fireParticles) _fireParticles->Stop();
}

Tank::Tank() = default;
Tank::~Tank() = default;

void Tank::Describe(Fields& fields) {
    fields.Required("tankView", _tankView);
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("tankBarrel", _tankBarrel);
    fields.Optional("maxHealth", _maxHealth);
    fields.Optional("animator", _animator);
    fields.Required("death", _death);
    fields.Optional("damageModel", _damageModel);
    fields.Optional("maxDistance", _maxDistance);
    fields.Optional("tankMovement", _tankMovement);
    fields.Required("movementData", _movementData);
    fields.Optional("minAimAngle", _minAimAngle);
    fields.Optional("maxAimAngle", _maxAimAngle);
    fields.Optional("aimTarget", _aimTarget);
    fields.Optional("aimSpeed", _aimSpeed);
    fields.Optional("projectileSpeed", _projectileSpeed);
    fields.Required("projectile", _projectile);
}

void Tank::Construct(IInput& movementInput, IInput& aimInput, const RectangleArea& playAreaBounds,
                     drumfire::Fraction fraction) {
    _fraction = fraction;
    _aimTargetMaxDistance = 5;
    _aimTargetMinDistance = 1;
    _aim = std::make_unique<drumfire::Aim>(*_tankBarrel);
    _playArea = playAreaBounds;
    _movementInput = &movementInput;
    _aimInput = &aimInput;
    _fuel = std::make_unique<Resource>(_maxDistance);
    _tankMovement.Construct(*_rigidbody2D, _movementData, playAreaBounds);
    // Half power serves until Aim works it out. Without an aim target Aim returns early, so this
    // value stays: 10 for a speed of 20.
    _firePower = _projectileSpeed * 0.5F;
    aimInput.OnDraged().Subscribe(this, &Tank::Aim);
    _health = std::make_unique<Resource>(static_cast<float>(_maxHealth));
    _enabled = true;
    if (_aimTarget) Aim();
}

void Tank::StartTurn() {
    _fuel->Current = _fuel->Max;
    _fuel->OnChange();
    _isItsTurn = true;
}

void Tank::EndTurn() {
    // Handlers run before the flag is cleared; after a shot it is already false.
    OnEndTurn();
    _isItsTurn = false;
}

void Tank::OnFixedUpdate() {
    if (!_enabled || !_health || _health->Current <= 0) return;
    const float h = _movementInput->Horizontal();
    auto* rocking = dynamic_cast<VehicleNoAnimator*>(_animator.Get());
    if (h == 0 || !_isItsTurn) {
        if (_animator) {
            // Rocking plays once for each stop: a driving step sets _wasMove and the first idle
            // step clears it.
            if (rocking != nullptr && _wasMove) {
                rocking->PlayIdle(true);
                rocking->PlayRocking(_lastDirectionRight);
                _wasMove = false;
            } else {
                _animator->PlayIdle(true);
            }
        }
        _tankMovement.Step();
        return;
    }
    _lastDirectionRight = h > 0;
    // A held stick on an empty tank skips the whole step.
    if (!_fuel->TryDecrease(std::abs(h * Clock::FixedDelta))) return;
    // The least deflection already gives a fifth of full drive, and the rest grows evenly: 0.5
    // gives 0.2 + 0.8 * 0.5 = 0.6, and anything beyond 1 counts as 1.
    _tankMovement.Move(Sign(h) * (SlowestDrive + (1 - SlowestDrive) * std::min(std::abs(h), 1.0F)));
    // The flag means a facing to VehicleNoAnimator but looping to the skeleton animators, so those
    // get true.
    if (_animator) _animator->PlayMove(rocking != nullptr ? _lastDirectionRight : true);
    _wasMove = true;
    _tankMovement.Step();
}

void Tank::TakeDamage(int value) {
    _health->Decrease(static_cast<float>(value));
    _damageModel.OnHealthChange(_health->Current, _health->Max);
    if (_health->Current <= 0) Die();
}

void Tank::Die() {
    if (_aimInput != nullptr) _aimInput->OnDraged().Unsubscribe(this, &Tank::Aim);
    _damageModel.Stop();
    _rigidbody2D->SetType(BodyType::Kinematic);
    _rigidbody2D->SetVelocity({});
    _enabled = false;
    if (_animator) _animator->PlayDeath(false);
    const Shake shake{.Strength = Object().Right() * DeathShakeStrength, .Vibrato = 20, .Randomness = 30};
    // The stages follow one another by callback: shake, explosion, death routine. IsDyingOver
    // turns true after the last, or right after the explosion when there is no provider or no
    // death to run.
    Tweens().ShakePosition(Object(), DeathShakeTime, shake).OnComplete([this] {
        _tankView->Explode();
        const Ref<CoroutineProvider> provider = CoroutineProvider::Instance();
        if (!provider || !_death) {
            _isDyingOver = true;
            return;
        }
        provider->Wait(_death->OnDeath(Object()), [this] { _isDyingOver = true; });
    });
}

void Tank::AddForce(float power, Vec2 from) { _tankMovement.AddForce(power, from); }

void Tank::Flip(Vec2 direction) { _tankView->Flip(direction); }

// The direction comes from the target's place before this drag, the power from its place after it.
// Power grows with distance up to _aimTargetMaxDistance: at a speed of 20 and a limit of 5, a
// distance of 2.5 gives 10, and 5 or more gives 20.
void Tank::Aim() {
    if (!_aimTarget) return;
    const Vec2 target = _aimTarget->Position();
    const Vec2 position = Object().Position();
    LerpTarget(_aimInput->Delta());
    const Vec2 towards = (target - position).Normalized();
    _tankView->Flip(towards);
    _aim->Rotate(towards, _minAimAngle);
    _firePower = _projectileSpeed * Clamp01((_aimTarget->Position() - position).Length() / _aimTargetMaxDistance);
}

void Tank::LerpTarget(Vec2 delta) {
    Vec2 place = _aimTarget->LocalPosition() + delta * (_aimSpeed * Time().Delta());
    // The target may run past the distance of full power, to 5 + 5 = 10 units from its parent; a
    // longer place is cut back along its own direction.
    if (place.Length() > _aimTargetMaxDistance + AimTargetReach) {
        place = place.Normalized() * (_aimTargetMaxDistance + AimTargetReach);
    }
    place = VectorEnhance::ClampMagnitude(place, _aimTargetMinDistance);
    _calculatedPosition = place;
    _aimTarget->SetLocalPosition(place);
}

void Tank::Shoot() {
    if (!_health || _health->Current <= 0 || !_isItsTurn) return;
    _tankBarrel->OnShoot();
    GameObject& muzzle = _tankBarrel->AttackPoint();
    _launchedProjectile = Instantiate(_projectile, muzzle.Position(), _tankBarrel->Object().Angle());
    // The shell flies against the barrel's right axis. Its burst may come when the tank is gone,
    // so the callback holds a Ref and tests it before ending the turn.
    _launchedProjectile->Init(
        _firePower, -_tankBarrel->Object().Right(),
        [self = Ref<Tank>(this)] {
            if (self) self->EndTurn();
        },
        _fraction);
    // Cleared at once, so that a second Shoot returns early while the shell is in flight.
    _isItsTurn = false;
    OnShoot();
}

}  // namespace tarvelo::drumfire
