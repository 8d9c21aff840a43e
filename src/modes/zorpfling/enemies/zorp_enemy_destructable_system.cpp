/*
 * Keeps a toilet's health and decides how it dies. Hits arrive through OnCollided and split three
 * ways: fire starts a timed death, frost cuts the health to one, and anything else takes a point.
 * Both the blows and the end of the fire lead to Die, which runs at most once, tells the owner,
 * and swaps animation and collider.
 */
#include "modes/zorpfling/enemies/zorp_enemy_destructable_system.h"

#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "modes/zorpfling/sound/sound_master.h"
#include "shell/effects/blink_handler.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float DeathMix = 0.2F;  // seconds
constexpr float IdleMix = 0.2F;

}  // namespace

void ZorpEnemyDestructableSystem::Describe(Fields& fields) {
    fields.Optional("bodies", _bodies);
    fields.Required("polygonCollider", _polygonCollider);
    fields.Required("polygonColliderOnDeath", _polygonColliderOnDeath);
    fields.Required("lightHandler", _lightHandler);
    fields.Required("damageAnimator", _damageAnimator);
    fields.Optional("idleAnimationName", _idleAnimationName);
    fields.Optional("burnAnimationName", _burnAnimationName);
    fields.Optional("deathAnimationName", _deathAnimationName);
    fields.Optional("deathBurnAnimationName", _deathBurnAnimationName);
    fields.Optional("deathFreezeAnimationName", _deathFreezeAnimationName);
    fields.Optional("hitAnimationName", _hitAnimationName);
    fields.Optional("hitAnimationTime", _hitAnimationTime);
    fields.Optional("hitAnimationEnabled", _hitAnimationEnabled);
    fields.Optional("Health", _health);
}

void ZorpEnemyDestructableSystem::Construct(shell::ICoroutine& host, ISoundMaster* soundMaster,
                                            std::function<void()> onCollided, std::function<void()> onDead) {
    _damageAnimator.Construct(host);
    _collided = std::move(onCollided);
    _dead = std::move(onDead);
    // A missing sound master stops the construction with an exception.
    if (soundMaster == nullptr) throw std::invalid_argument("soundMaster");
    _soundMaster = soundMaster;
}

void ZorpEnemyDestructableSystem::OnCollided(const Collision* /*collision*/, DamageType type, float /*damage*/) {
    if (_isDead) return;
    // The latest damage is remembered, not the first, and Die picks its clip by it. A burning
    // toilet struck by a plain blow therefore dies with the ordinary clip when the fire ends.
    _damageType = type;
    if (type == DamageType::Burn) {
        _damageAnimator.OnBurned(_burnAnimationName, [this] {
            // Frost and a blow may have finished it off while it burned.
            if (!_isDead) Die();
            _health = 0;
        });
        // Blows still subtract from this, but cannot bring it near zero before the fire ends.
        _health = Burning;
        return;
    }
    if (type == DamageType::Freeze) {
        // Sets the health whatever it was: 5 becomes 1, and so does the huge value of a burning
        // toilet. The next plain blow then brings it to 0 and kills.
        _health = 1;
        _damageAnimator.OnFreezed(_idleAnimationName);
        return;
    }

    // The strength of the blow is not read: a health of 3 lasts for three blows, however hard.
    --_health;
    if (_hitAnimationEnabled) {
        _damageAnimator.StartAnimation(_hitAnimationName, false, 0);
        // Kept so that Die can complete a hit animation that is still under way.
        _tween = &Tweens(this).DelayedCall(_hitAnimationTime, [this] { ReturnToIdle(); });
    }
    if (_health <= 0) {
        Die();
        return;
    }
    // Reached only by a blow that was survived; a deadly one has returned above.
    if (_soundMaster != nullptr) _soundMaster->Play(SoundType::Hit);
    if (_collided) _collided();
}

void ZorpEnemyDestructableSystem::ReturnToIdle() {
    // The timer can outlast the toilet, for instance when it burns out in the middle of a hit
    // clip. Without this check the idle loop would replace the death clip.
    if (!_isDead) _damageAnimator.StartAnimation(_idleAnimationName, true, IdleMix);
    _tween = nullptr;
}

void ZorpEnemyDestructableSystem::Die() {
    // Set before the owner is told, so that IsDead() is already true inside the callback and
    // further hits are turned away.
    _isDead = true;
    if (_dead) _dead();
    std::string clip = _deathAnimationName;
    if (_damageType == DamageType::Burn) {
        clip = _deathBurnAnimationName;
    } else if (_damageType == DamageType::Freeze) {
        clip = _deathFreezeAnimationName;
    } else {
        // Ends a pending return to idle before the death clip starts.
        TweenFactory::Complete(_tween);
        _lightHandler->TryOnceBlink();
    }
    _damageAnimator.StartAnimation(clip, false, DeathMix);
    // The living shape gives way to the one that fits the body after death.
    _polygonCollider->SetEnabled(false);
    _polygonColliderOnDeath->SetEnabled(true);
}

}  // namespace tarvelo::zorpfling
