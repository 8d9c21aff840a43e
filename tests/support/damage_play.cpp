/*
 * Deals damage directly through IDamagable, and finds the layers, pools and effects in which a
 * test can see the result.
 */
#include "support/damage_play.h"

#include "engine/carving/carvable_sprite.h"
#include "engine/content/content_library.h"
#include "engine/particles/particle_system.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/materials/physicle_material.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/stamp.h"

namespace tarvelo {

using namespace engine;
using namespace sandbox;

void DamagePlay::Strike(GameObject& target, int damage, Vec2 point) {
    // A bare object plays the weapon. It is put at the struck point in world units, because the
    // damage and the stamp both take their place from it, and it must last until both are done.
    const Ref<GameObject> weapon = CreateObject("Weapon");
    weapon->SetPosition(target.ToWorld(point));
    const Ref<IDamagable> damagable = target.GetComponent<IDamagable>();
    damagable->ApplyDamage(damage, *weapon, false, DamageType::Melee, weapon->Position());
    weapon->AddComponent<Stamp>()->Execute(Config(Content().Load<DestructableData>("sandbox/items/stamps/dent")),
                                           damagable->DestructableData(), weapon->Position());
    Destroy(weapon);
    player.RunFrames(1);
}

void DamagePlay::Hurt(GameObject& target, int damage, DamageType type) {
    // The target is passed as its own attacker, so no other object is needed.
    target.GetComponent<IDamagable>()->ApplyDamage(damage, target, true, type, target.Position());
}

HealthComponent& DamagePlay::Health(const Character& character) {
    return *character.Object().GetComponent<HealthComponent>();
}

CarvableSprite& DamagePlay::Layer(GameObject& body, std::string_view name) {
    return *body.Find(name)->GetComponent<CarvableSprite>();
}

float DamagePlay::PoolX(const std::string& name) {
    // The path climbs two levels from the material that is found, so the pools are reached by
    // their place relative to it.
    return Find<PhysicleMaterial>()->Object().Find("../../" + name)->Position().X;
}

bool DamagePlay::Shows(const GameObject& object, std::string_view effect) {
    return std::ranges::any_of(object.GetComponentsInChildren<ParticleSystem>(), [&](Ref<ParticleSystem> system) {
        // The name is that of the object that holds the system, and one that has stopped does not
        // count.
        return system->Object().Name() == effect && system->IsPlaying();
    });
}

}  // namespace tarvelo
