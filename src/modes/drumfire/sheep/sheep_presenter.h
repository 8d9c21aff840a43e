/*
 * Declares a sheep and the pieces it bursts into, whose base type broken props share. The
 * presenter holds its input, movement and animator by value and hands out references to them,
 * through which the tasks of its behaviour tree steer it; those references are good for as long as
 * the sheep exists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/layer_mask.h"
#include "modes/drumfire/aiming/input.h"
#include "modes/drumfire/movement/movement.h"
#include "modes/drumfire/scene/fraction.h"
#include "modes/drumfire/tanks/resource.h"

namespace tarvelo::engine {
class Animator;
class BehaviourTree;
class BoxCollider;
class Collider;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
class TrackEntry;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

/// A piece of a burst sheep or a broken prop: thrown up, then faded away.
class DestroyedPart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void AddForce(engine::Vec2 parentVelocity, float offsetX);

private:
    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Ref<engine::Collider> _boxCollider2D;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    // Seconds before the fade starts, not before the piece is gone.
    float _destroyDelay = 2;
};

/// The pieces of a sheep.
class SheepDestroyedPart : public DestroyedPart {
public:
    static constexpr float OffsetX = 0.5F;
};

// Plays clips by name and keeps the track of the last one started. A speed change reaches that
// track alone; the next clip gets a new track, to which nothing here carries the speed over.
class SheepAnimator : public IAnimationSpeedChanger {
public:
    void Describe(engine::Fields& fields);
    // With a null animation, play requests are ignored.
    void Construct(engine::Ref<engine::Animator> animation) { _animation = animation; }
    void StartAnimation(const std::string& name, bool loop);
    void PlayMove() { StartAnimation(_run, true); }
    void PlayIdle() { StartAnimation(_idle, true); }
    void ChangeAnimationSpeed(float time) override;

private:
    std::string _idle = "idle";
    std::string _run = "run";
    engine::Ref<engine::Animator> _animation;
    engine::Ref<engine::TrackEntry> _animationTrack;
};

// Refers to pieces that exist beforehand and creates none; empty entries are passed over.
struct SheepDestroyer {
    std::vector<engine::Ref<SheepDestroyedPart>> Parts;
    engine::Ref<engine::ParticleSystem> BloodExplosion;

    void Describe(engine::Fields& fields);
    // The argument is handed to each piece as its parentVelocity, not as a position.
    void Break(engine::Vec2 from) const;
};

/// A sheep's picture, which faces left at rest.
class SheepView : public engine::Component {
public:
    void Flip(engine::Vec2 direction);
};

/// A sheep that grazes along the ground, runs from tanks and bursts in a blast.
class SheepPresenter : public FractionEntity, public IDamagable {
public:
    static constexpr float SlowestWalk = 0.2F;  // of the speed, also on no input

    void Describe(engine::Fields& fields) override;

    // Until this has run, physics steps leave the sheep alone.
    void Construct(const RectangleArea& playAreaBounds);
    void TakeDamage(int value) override;
    void Die() override;
    // A sheep keeps no health, so callers must be ready for null.
    Resource* Health() override { return nullptr; }

    IMovable& Movement() { return _sheepMovement; }
    IAnimationSpeedChanger& AnimationSpeedChanger() { return _animator; }
    float DetectionRaius() const { return _detectionRaius; }
    // Tasks write here and OnFixedUpdate reads. The type is qualified because the method of the
    // same name hides it inside the class.
    drumfire::SheepInput& SheepInput() { return _sheepInput; }
    bool IsAlive() const { return _isAlive; }

private:
    void OnFixedUpdate() override;

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    drumfire::Movement _sheepMovement;
    MovementData _movementData;
    engine::Ref<SheepView> _sheepView;
    engine::Ref<engine::BehaviourTree> _behavior;
    SheepAnimator _animator;
    SheepDestroyer _sheepDestroyer;
    // Searched for the Animator in Construct, and switched off as a whole when the sheep bursts.
    engine::Ref<engine::GameObject> _skeletonAnimation;
    bool _isAlive = true;
    bool _isConstructed = false;
    // Radius of the circle in which FindTank looks.
    float _detectionRaius = 4;
    drumfire::SheepInput _sheepInput;
};

}  // namespace tarvelo::drumfire
