/*
 * Plays the effects of a shot and kicks the barrel's view out and back. Both halves of the recoil
 * are reckoned from the rest position stored on creation, so a shot that cuts another's recoil
 * short does not make the barrel drift.
 */
#include "modes/drumfire/aiming/tank_barrel.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace tarvelo::drumfire {

using namespace engine;

void TankBarrel::Describe(Fields& fields) {
    fields.Required("barrelView", _barrelView);
    fields.Optional("usedShell", _usedShell);
    fields.Optional("shootParticles", _shootParticles);
    fields.Optional("shootAnimationCurve", _shootAnimationCurve);
    fields.Optional("animationTime", _animationTime);
    fields.Optional("barrelDisplacement", _barrelDisplacement);
    fields.Required("attackPoint", _attackPoint);
}

void TankBarrel::OnCreate() { _defaultLocalPosition = _barrelView->LocalPosition(); }

void TankBarrel::OnShoot() {
    if (_shootParticles) _shootParticles->Play();
    if (_usedShell) Instantiate(_usedShell, Object().Position())->Play();
    // Two recoils at once would both write the view's position.
    StopCoroutine(_animation);
    _animation = StartCoroutine(Recoil());
}

Routine TankBarrel::Recoil() {
    const Vec2 target = _defaultLocalPosition + Vec2{_barrelDisplacement, 0};
    float elapsed = 0;
    while (elapsed < _animationTime) {
        elapsed += Time().Delta();
        // The way out follows the curve; the way back is linear. With the default 0.12 seconds,
        // 0.06 seconds into the return leaves half the displacement, 0.125.
        const float a = _shootAnimationCurve.Evaluate(Clamp01(elapsed / _animationTime));
        _barrelView->SetLocalPosition(_defaultLocalPosition + (target - _defaultLocalPosition) * a);
        co_await NextFrame();
    }
    elapsed = 0;
    while (elapsed < _animationTime) {
        elapsed += Time().Delta();
        const float b = Clamp01(elapsed / _animationTime);
        _barrelView->SetLocalPosition(target + (_defaultLocalPosition - target) * b);
        co_await NextFrame();
    }
    // With an animation time of zero both loops are skipped, and nothing is divided by it.
    _barrelView->SetLocalPosition(_defaultLocalPosition);
}

}  // namespace tarvelo::drumfire
