#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Animator;
class StateAnimator;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

/// How a tank's body shows that it drives, stands, attacks or dies. The base shows nothing.
class VehicleAnimator : public engine::Component {
public:
    virtual void PlayMove(bool /*flag*/) {}
    virtual void PlayIdle(bool /*flag*/) {}
    virtual void PlayAttack(bool /*flag*/) {}
    virtual void PlayDeath(bool /*flag*/) {}
    virtual void PlayAnimation(const std::string& /*name*/, bool /*loop*/) {}
};

/// A body on springs: it leans back while it drives and rocks when it stops.
class VehicleNoAnimator : public VehicleAnimator {
public:
    void Describe(engine::Fields& fields) override;

    void PlayMove(bool faceRight) override;
    void PlayIdle(bool flag) override;
    void PlayRocking(bool faceRight);

private:
    engine::Ref<engine::StateAnimator> _animator;
};

/// A body drawn by clips of a skeleton.
class VehicleSkeletonAnimator : public VehicleAnimator {
public:
    void Describe(engine::Fields& fields) override;

    void PlayMove(bool loop) override { PlayAnimation(Move(), loop); }
    void PlayIdle(bool loop) override { PlayAnimation(Idle(), loop); }
    void PlayAttack(bool loop) override { PlayAnimation(Attack(), loop); }
    void PlayDeath(bool loop) override { PlayAnimation(Die(), loop); }
    /// Nothing when that clip already plays.
    void PlayAnimation(const std::string& name, bool loop) override;

    virtual std::string Move() const = 0;
    virtual std::string Idle() const = 0;
    virtual std::string Attack() const = 0;
    virtual std::string Die() const = 0;

private:
    engine::Ref<engine::Animator> _animator;
};

class BossSkeletonAnimator : public VehicleSkeletonAnimator {
public:
    void Describe(engine::Fields& fields) override;

    std::string Move() const override { return _move; }
    std::string Idle() const override { return _idle; }
    std::string Attack() const override { return _attack; }
    std::string Die() const override { return _die; }

private:
    std::string _move = "spider_moving";
    std::string _idle = "spider_idle";
    std::string _attack = "default_attack_laser";
    std::string _die = "spider_dead";
};

/// The rider of an enemy's tank.
class ToiletAnimator : public VehicleSkeletonAnimator {
public:
    std::string Move() const override { return "default_idle"; }
    std::string Idle() const override { return "default_idle"; }
    std::string Attack() const override { return "default_idle"; }
    std::string Die() const override { return "default_death_2"; }
};

class ToiletVehicleAnimator : public VehicleSkeletonAnimator {
public:
    void Describe(engine::Fields& fields) override;

    void PlayDeath(bool loop) override;

    std::string Move() const override { return _run; }
    std::string Idle() const override { return "animation"; }
    std::string Attack() const override { return "animation"; }
    std::string Die() const override { return "animation"; }

private:
    std::string _run = "run";
    engine::Ref<ToiletAnimator> _toiletAnimator;
};

}  // namespace tarvelo::drumfire
