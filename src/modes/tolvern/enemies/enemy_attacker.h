#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

class EnemyAnimator;
class IPlayer;

/// How an enemy strikes once it has reached the figure.
class EnemyAttacker : public engine::Component {
public:
    virtual void Construct(EnemyAnimator& animator, IPlayer& player, shell::ICoroutine& coroutine);
    /// Again and again, while the figure lives.
    virtual void StartLoopedAttack() {}
    /// One strike on the way, then walking on.
    virtual void StartOnceAttack() {}
    virtual void StopAttack() {}

protected:
    EnemyAnimator* Animator = nullptr;
    IPlayer* Player = nullptr;
    shell::ICoroutine* Coroutine = nullptr;
};

/// A blow in every pass of the attack clip, with a rest between.
class RegularAttack : public EnemyAttacker {
public:
    void Describe(engine::Fields& fields) override;
    void StartLoopedAttack() override;
    void StartOnceAttack() override;
    void StopAttack() override;

private:
    engine::Routine Looped();
    engine::Routine Once();

    float _damage = 1;
    float _delayBetweenAttack = 2;  // seconds
    engine::Ref<engine::Coroutine> _current;
};

/// A burst of the laser for some passes of the attack clip, which hurts at its end.
class AirLaserAttack : public EnemyAttacker {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(EnemyAnimator& animator, IPlayer& player, shell::ICoroutine& coroutine) override;
    void StartLoopedAttack() override;
    void StartOnceAttack() override;
    void StopAttack() override;

    bool IsLaserOn() const;

private:
    engine::Routine Looped();
    engine::Routine Once();
    engine::Routine Burst();
    void ShowLaser(bool isShown) const;

    engine::Ref<engine::GameObject> _laser;
    float _delayBetweenAttack = 2;  // seconds
    float _damage = 2;
    int _attackDuration = 3;  // passes of the clip
    std::string _laserBoneName = "Laser";
    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::tolvern
