#include "modes/pellix/hostages/hostage_monster.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::pellix {

using namespace engine;

void EnemyPhysicsBone::OnCollisionEnter(const Collision& collision) {
    const auto target = collision.OtherObject.GetComponent<IHittable>();
    if (target) target->GetHit(Object().GetComponent<RigidBody>()->Velocity());
}

void HostageMonster::Appear(float delay) {
    Object().SetActive(true);
    const Ref<Skeleton> figure = Object().GetComponent<Skeleton>();
    figure->SetAlpha(0);
    Invoke(delay, [figure] { figure->SetAlpha(1); });
}

void HostageMonster::ActivateRagdoll() const {
    Object().GetComponent<Animator>()->SetEnabled(false);
    for (const auto& body : Object().GetComponentsInChildren<RigidBody>()) body->SetEnabled(true);
}

}  // namespace tarvelo::pellix
