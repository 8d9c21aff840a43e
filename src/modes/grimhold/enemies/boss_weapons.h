#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "modes/grimhold/scene/factory.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Animator;
class Collider;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

/// What a boss throws: it flies harmless to the height of the floor it was aimed at, then drops onto it and rolls
/// on the way it was going, and bursts on the player.
class ProjectilePresenter : public Entity<BulletType> {
public:
    static constexpr std::string_view AnimationName = "band";
    static constexpr float ExplosionAnimationTime = 0.267F;

    void Describe(engine::Fields& fields) override;
    void Construct(float damage);
    /// `aim` is the way from here to the chosen point, `target` that point.
    void Launch(engine::Vec2 aim, engine::Vec2 target);

    bool IsDangerous() const;

private:
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Flight(engine::Vec2 aim, engine::Vec2 target);
    void Explode();

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Collider> _roller;  // what it rolls on once it has come down; nothing stops it on the way
    engine::Ref<engine::RigidBody> _body;
    engine::Ref<engine::GameObject> _model;
    float _launchPower = 1;
    float _moveSpeed = 1;
    float _lifeTime = 6;
    engine::Ref<engine::Animator> _explosionAnimator;
    float _damage = 0;
};

/// The beam of a boss: on for one shot, and it hurts at most once in it.
class LaserPresenter : public shell::CoroutineHost<> {
public:
    static constexpr std::string_view BoneName = "laser";

    void Describe(engine::Fields& fields) override;
    void Construct(float damage, engine::Animator& skeletonAnimation);
    void Activate();
    engine::Routine Shot();
    bool IsOn() const;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Collider> _collider;
    float _shootTime = 1.2F;
    float _boneScaleX = 2.5F;
    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<engine::GameObject> _bone;
    float _damage = 0;
};

}  // namespace tarvelo::grimhold
