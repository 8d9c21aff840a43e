/*
 * Declares the tank as the place where input, movement, barrel, picture and shells meet, along
 * with the smoke and fire helper it holds. The described fields come from content; Construct then
 * takes the inputs, the play area and the side, and creates the health, the fuel and the barrel's
 * aim. After that StartTurn opens each turn, the two events report a shot and a turn's end, and a
 * view such as TrajectoryView polls the getters on every update.
 */
#pragma once

#include <memory>

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/drumfire/levels/rectangle_area.h"
#include "modes/drumfire/movement/movement.h"
#include "modes/drumfire/scene/fraction.h"
#include "modes/drumfire/tanks/resource.h"

namespace tarvelo::engine {
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

class Aim;
class DefaultDeath;
class IInput;
class Projectile;
class TankBarrel;
class TankView;
class VehicleAnimator;

/// Smoke from a hurt tank, and fire from a badly hurt one.
class DamageModel {
public:
    static constexpr float SmokeBelow = 0.6F;
    static constexpr float FireBelow = 0.3F;

    void Describe(engine::Fields& fields);
    void OnHealthChange(float current, float max) const;
    void Stop() const;

private:
    engine::Ref<engine::ParticleSystem> _fireParticles;
    engine::Ref<engine::ParticleSystem> _smokePartiles;
};

/// A tank of either side: its health and fuel, its turn, the driving in each physics step, aiming and firing, damage,
/// pushes and its death.
class Tank : public engine::Component, public IDamagable, public IForcable {
public:
    // Defined in the source file, where Aim is a complete type, as destroying the unique_ptr to it
    // requires.
    Tank();
    ~Tank() override;

    engine::Event<> OnEndTurn;
    engine::Event<> OnShoot;

    void Describe(engine::Fields& fields) override;

    void Construct(IInput& movementInput, IInput& aimInput, const RectangleArea& playAreaBounds, Fraction fraction);

    void StartTurn();
    void EndTurn();
    void TakeDamage(int value) override;
    void Die() override;
    void AddForce(float power, engine::Vec2 from) override;
    void Flip(engine::Vec2 direction);
    // Lasts until the next Aim with a target, which works the power out anew.
    void SetFirePower(float power) { _firePower = power; }

    /// Turns the barrel toward the aim target, which the aim stick's drag moves.
    void Aim();
    void LerpTarget(engine::Vec2 delta);
    void Shoot();

    // Null until Construct has run. IsAlive tests for that, but Fuel does not and must not be
    // called earlier.
    Resource* Health() override { return _health.get(); }
    Resource& Fuel() { return *_fuel; }
    bool IsItsTurn() const { return _isItsTurn; }
    float FirePower() const { return _firePower; }
    // Empty before the first shot; after that it refers to the last shell fired until the next
    // Shoot replaces it.
    engine::Ref<Projectile> LaunchedProjectile() const { return _launchedProjectile; }
    // Stays false after health has reached 0, until the shake, the explosion and any death routine
    // are through.
    bool IsDyingOver() const { return _isDyingOver; }
    const RectangleArea& PlayArea() const { return _playArea; }
    // The type is qualified because this method's name hides it inside the class; the same goes
    // for Aim.
    drumfire::Fraction Fraction() const { return _fraction; }
    float MinAimAngle() const { return _minAimAngle; }
    float MaxAimAngle() const { return _maxAimAngle; }
    TankBarrel& Barrel() const { return *_tankBarrel; }
    TankView& View() const { return *_tankView; }
    const engine::Template<Projectile>& CurrentProjectile() const { return _projectile; }
    bool IsMoving() const { return _tankMovement.IsMoving(); }
    bool IsGrounded() const { return _tankMovement.IsGrounded(); }
    bool IsFullGrounded() const { return _tankMovement.IsFullGrounded(); }
    bool IsAlive() const { return _health && _health->Current > 0; }

private:
    void OnFixedUpdate() override;

    engine::Ref<TankView> _tankView;
    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Ref<TankBarrel> _tankBarrel;
    int _maxHealth = 100;
    engine::Ref<VehicleAnimator> _animator;
    engine::Config<DefaultDeath> _death;
    DamageModel _damageModel;
    // Fuel is spent in proportion to the stick, so at half deflection 3 lasts 6 seconds.
    float _maxDistance = 3;  // seconds of full-stick driving a turn
    Movement _tankMovement;
    MovementData _movementData;
    float _minAimAngle = 25;
    float _maxAimAngle = 60;
    engine::Ref<engine::GameObject> _aimTarget;
    float _aimSpeed = 1;
    float _projectileSpeed = 20;
    engine::Template<Projectile> _projectile;

    // Not owned: the two inputs given to Construct have to outlive the tank's use of them.
    IInput* _movementInput = nullptr;
    IInput* _aimInput = nullptr;
    std::unique_ptr<drumfire::Aim> _aim;
    bool _enabled = false;
    float _aimTargetMaxDistance = 5;
    float _aimTargetMinDistance = 1;
    engine::Vec2 _calculatedPosition;
    bool _lastDirectionRight = false;
    bool _wasMove = false;

    bool _isItsTurn = false;
    float _firePower = 0;
    std::unique_ptr<Resource> _health;
    std::unique_ptr<Resource> _fuel;
    engine::Ref<Projectile> _launchedProjectile;
    bool _isDyingOver = false;
    RectangleArea _playArea;
    drumfire::Fraction _fraction = drumfire::Fraction::Environment;
};

}  // namespace tarvelo::drumfire
