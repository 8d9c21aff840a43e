/*
 * Decides when a prop breaks and leaves the breaking to its splitter. Construct builds the
 * splitter and then the health that reports to it. After that, damage wears down the health or
 * checks how much of the picture is left, while a hard collision goes straight to the splitter.
 * Once the splitter is broken, IsWhole turns further hits away.
 */
#include "sandbox/items/destruction/destructible_obstacle.h"

#include "engine/carving/carvable_sprite.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "sandbox/characters/materials/physicle_materials_handler.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/props/material_type.h"
#include "sandbox/scene/spawning/pool.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float MinToBroken = 0.75F;  // with less of its picture left, a prop falls apart
constexpr LayerMask TooSoftToBreakIt = LayerMask::Of({layers::Human, layers::Toilet, layers::Zombie});

// Explosions are left out: they cost health but show no hit particle, since a blast passes no real
// contact point.
bool Strikes(DamageType type) {
    return type == DamageType::Laser || type == DamageType::Melee || type == DamageType::Range;
}

}  // namespace

void DestructibleObstacle::Describe(Fields& fields) {
    _parts.Describe(fields);
    fields.Required("destructableData", _destructableData);
    fields.Optional("physicsMaterialsHandler", _physicsMaterialsHandler);
    fields.Optional("hitParticle", _hitParticle);
    fields.Optional("healthValue", _healthValue);
    fields.Optional("brokeVelocity", _brokeVelocity);
    fields.Optional("brokeOnDamage", _brokeOnDamage);
    fields.Optional("optimizeFactor", _optimizeFactor);
}

void DestructibleObstacle::Construct(GameComponets& gameComponets, RigidBody& selfBody, MaterialType materialType) {
    // The health holds a reference to the splitter inside this optional, so the splitter must not
    // be replaced while the health exists.
    if (_destructableSplitter) return;
    _isMetal = materialType == MaterialType::Metal;
    _destructableSplitter.emplace(_parts, selfBody, gameComponets);
    _health.emplace(*_destructableSplitter, _healthValue);
    gameComponets.Pool->AddDestructibleObstacleInPool(Object());
    _parts.Sprite->Prepare();
    _parts.Sprite->SetCoarseness(_optimizeFactor);
}

void DestructibleObstacle::ApplyDamage(int value, GameObject& /*from*/, bool /*force*/, DamageType type, Vec2 contact) {
    // IsWhole is also false before Construct, which keeps the optionals below from being read
    // while empty.
    if (type == DamageType::None || !IsWhole()) return;
    if (!_isMetal && (Strikes(type) || type == DamageType::Explosion)) _health->TakeDamage(static_cast<float>(value));
    if (Strikes(type)) ShowHit(contact);
    // Lets the prop come apart along a laser cut while it still has health.
    if (type == DamageType::Laser) _destructableSplitter->SetFragile(true);

    // With 0.7 of the picture left the prop breaks; at exactly 0.75 it holds. If the health ran
    // out above, this can call Broke a second time, which the splitter handles according to
    // OnlyOneFracture.
    const bool isCarvedThrough = !_isMetal && _parts.Sprite->AlphaRatio() < MinToBroken;
    if (isCarvedThrough || _brokeOnDamage) _destructableSplitter->Broke();
}

void DestructibleObstacle::OnCollisionEnter(const Collision& collision) {
    if (!IsWhole() || _isMetal || TooSoftToBreakIt.Contains(collision.OtherObject.Layer())) return;
    // A plain speed, not a squared one: with the default of 10, an impact at 10 is ignored and one
    // at 11 breaks the prop, whatever health it has.
    if (collision.RelativeVelocity.Length() <= static_cast<float>(_brokeVelocity)) return;
    ShowHit(collision.Point());
    _destructableSplitter->Broke();
}

void DestructibleObstacle::ShowHit(Vec2 point) const {
    if (!_hitParticle) return;
    _hitParticle->Object().SetPosition(point);
    _hitParticle->Play();
}

}  // namespace tarvelo::sandbox
