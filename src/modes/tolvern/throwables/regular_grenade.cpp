/*
 * Flies a grenade along a tweened arc and, when the arc ends, hurts what is within its radius.
 * Throw records the start and begins the jump and the spin; ThrowBack can replace that jump with
 * one back to the starting x as long as nothing has exploded. The tween's completion calls
 * Explode, whose flag says whether the player is hurt too: false after a throw, true after a throw
 * back. Disabling the model in Explode is also what ends the spin.
 */
#include "modes/tolvern/throwables/regular_grenade.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

// A blast's shake: seconds, swings and strength.
constexpr float ShakeTime = 0.3F;
constexpr float ShakeVibrato = 5;
constexpr float ShakeStrength = 0.3F;

}  // namespace

void RegularGrenade::Describe(Fields& fields) {
    BaseObjecPresenter::Describe(fields);
    fields.Required("explosion", _explosion);
    fields.Required("bounce", _bounce);
    fields.Required("model", _model);
    fields.Required("collider", _collider);
    fields.Optional("grenadeActivation", _grenadeActivation);
    fields.Optional("damage", _damage);
    fields.Optional("radius", _radius);
    fields.Optional("flyDuration", _flyDuration);
    fields.Optional("throwForce", _throwForce);
    fields.Optional("rotationSpeed", _rotationSpeed);
}

void RegularGrenade::Construct(CompositeRootTolvern& compositeRoot) { BaseObjecPresenter::Construct(compositeRoot); }

void RegularGrenade::Throw(Vec2 target) {
    _startPosition = Object().Position();
    // The target gives only x; the height comes from the grenade itself. Standing at y 2 with an
    // activation of (0.5, -1), a throw at (10, 7) lands at (10.5, 1).
    const Vec2 landing{target.X + _grenadeActivation.X, Object().Position().Y + _grenadeActivation.Y};
    _tween = Tweens().Jump(Object(), landing, _throwForce, 1, _flyDuration).OnComplete([this] { Explode(false); });
    StartCoroutine(Spin());
}

void RegularGrenade::ThrowBack() {
    if (_hasExploded) return;
    // The first jump has to go before the second begins, or two would move one object.
    TweenFactory::Kill(_tween);
    _bounce->Play();
    const Vec2 landing{_startPosition.X, Object().Position().Y};
    _tween = Tweens().Jump(Object(), landing, _throwForce, 1, _flyDuration).OnComplete([this] { Explode(true); });
}

Routine RegularGrenade::Spin() {
    while (_model->IsEnabled()) {
        GameObject& model = _model->Object();
        model.SetLocalAngle(model.LocalAngle() + _rotationSpeed * Clock::FixedDelta);
        co_await NextFixedStep();
    }
}

void RegularGrenade::Explode(bool frendlyFire) {
    // Set first, so a ThrowBack called while the blast deals its damage is refused.
    _hasExploded = true;
    CompositeRoot->CameraShaker().Shake(ShakeTime, ShakeVibrato, ShakeStrength);
    _collider->SetEnabled(false);
    _model->SetEnabled(false);
    _explosion->Play();
    // The list is complete before the first hit, so what one hit does cannot change who else is on
    // it.
    for (const Ref<IDamagable>& damagable : GetDamagables(frendlyFire)) {
        if (damagable) damagable->TakeDamage(_damage, DamageType::Explosion);
    }
}

std::vector<Ref<IDamagable>> RegularGrenade::GetDamagables(bool frendlyFire) const {
    std::vector<Ref<IDamagable>> found;
    for (const Ref<Collider>& collider : Physics().OverlapCircle(Object().Position(), _radius)) {
        // Colliders without a body are passed over, even if their object could take damage.
        if (!collider || !collider->Body()) continue;
        const Ref<IDamagable> damagable = collider->Object().GetComponent<IDamagable>();
        if (!damagable) continue;
        if (!frendlyFire && collider->Object().GetComponent<IPlayer>()) continue;
        found.push_back(damagable);
    }
    return found;
}

}  // namespace tarvelo::tolvern
