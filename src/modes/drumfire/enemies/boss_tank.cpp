/*
 * Gives the boss two ways to teleport within its tank's play area. A foreign projectile entering
 * the zone may set off the quick one, which shrinks the boss and puts it down elsewhere; Teleport
 * starts the long one, which also lifts and tilts it and waits for the ground. Both scale from the
 * size stored on creation and land through LandingAt.
 */
#include "modes/drumfire/enemies/boss_tank.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

void BossTriggerZone::OnTriggerEnter(Collider& other) {
    const Ref<Projectile> projectile = other.Object().GetComponent<Projectile>();
    // Shells of the boss's own fraction pass without an alarm.
    if (projectile && projectile->Fraction() != _fraction) ProjectileIncoming();
}

void BossTank::Describe(Fields& fields) {
    EnemyTank::Describe(fields);
    fields.Optional("teleportEffect", _teleportEffect);
    fields.Optional("resizeCurve", _resizeCurve);
    fields.Required("zone", _zone);
    fields.Required("groundMask", _groundMask);
}

// Taken once, before a teleport can change the scale; read in mid-shrink it would make the boss
// smaller for good.
void BossTank::OnCreate() { _baseScale = Object().LocalScale(); }

void BossTank::OnEnable() {
    _zone->Construct(Type());
    _zone->ProjectileIncoming.Subscribe(this, &BossTank::TeleportByEmerge);
}

void BossTank::OnDisable() { _zone->ProjectileIncoming.Unsubscribe(this, &BossTank::TeleportByEmerge); }

void BossTank::TeleportByEmerge() {
    if (Random().Value() < EscapeChance) StartCoroutine(EmergenceTeleporting());
}

Ref<Coroutine> BossTank::Teleport() { return StartCoroutine(Teleporting()); }

// Looks straight down from the top edge of the play area and stops a little above the ground it
// meets. Where there is none, the top edge itself is the answer.
Vec2 BossTank::LandingAt(float x) const {
    const RectangleArea& area = Tank().PlayArea();
    const Vec2 top{x, area.RightCorner.Y};
    const std::optional<RayHit> hit = Physics().Raycast(top, {0, -1}, PhysicsWorld::Unlimited, {_groundMask});
    return hit ? hit->Point + Vec2{0, AboveGround} : top;
}

Routine BossTank::EmergenceTeleporting() {
    const Ref<ParticleSystem> effect =
        _teleportEffect
            ? Ref<ParticleSystem>(Instantiate(_teleportEffect->Object(), nullptr)->GetComponent<ParticleSystem>())
            : nullptr;
    if (effect) {
        effect->Object().SetPosition(Object().Position());
        effect->Play();
    }
    float elapsed = 0;
    while (elapsed < ShrinkTime) {
        // Evaluated before time advances, so the curve starts at exactly 0 and is not read past 1
        // here.
        Object().SetLocalScale(_baseScale * _resizeCurve.Evaluate(elapsed / ShrinkTime));
        elapsed += Time().Delta();
        co_await NextFrame();
    }
    const RectangleArea& area = Tank().PlayArea();
    const float x = Random().Range(area.LeftCorner.X, area.RightCorner.X);
    Object().SetPosition({x, area.RightCorner.Y});
    Object().SetPosition(LandingAt(x));
    co_await Seconds(0.1);
    Object().SetLocalScale(_baseScale);
    if (effect) {
        effect->Stop();
        Destroy(effect->Object(), 2);
    }
}

Routine BossTank::Teleporting() {
    if (_teleportEffect) _teleportEffect->Play();
    const RectangleArea& area = Tank().PlayArea();
    float x = Random().Range(area.LeftCorner.X, area.RightCorner.X);
    // The tank stays disabled while this routine moves it, and is enabled again once it has been
    // placed.
    Tank().SetEnabled(false);
    const float startAngle = Object().Angle();
    float elapsed = 0;
    while (elapsed < RiseTime) {
        elapsed += Time().Delta();
        // Rises one unit a second, so the height gained is about RiseTime.
        Object().SetPosition(Object().Position() + Vec2{0, Time().Delta()});
        Object().SetAngle(startAngle + Tilt * Clamp01(elapsed / RiseTime));
        co_await NextFrame();
    }
    elapsed = 0;
    while (elapsed < ShrinkTime) {
        Object().SetLocalScale(_baseScale * _resizeCurve.Evaluate(elapsed / ShrinkTime));
        elapsed += Time().Delta();
        co_await NextFrame();
    }
    // The max keeps the bounds in order, which std::clamp requires: with corners at 0 and 3 and a
    // margin of 2 they would be 2 and 1, and become 2 and 2.
    x = std::clamp(x, area.LeftCorner.X + SideMargin,
                   std::max(area.LeftCorner.X + SideMargin, area.RightCorner.X - SideMargin));
    Object().SetPosition(LandingAt(x));
    Object().SetAngle(startAngle);
    Tank().SetEnabled(true);
    if (_teleportEffect) _teleportEffect->Stop();
    // Runs the shrink backwards, counting down from where the loop above left off, so the boss
    // grows along the same curve.
    while (elapsed > 0) {
        Object().SetLocalScale(_baseScale * _resizeCurve.Evaluate(elapsed / ShrinkTime));
        elapsed -= Time().Delta();
        co_await NextFrame();
    }
    Object().SetLocalScale(_baseScale);
    // Whoever waits for the coroutine from Teleport goes on only when the boss has landed.
    co_await Until([this] { return Tank().IsGrounded(); });
}

}  // namespace tarvelo::drumfire
