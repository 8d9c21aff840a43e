/*
 * Switches a rig between animation and ragdoll. Initialize collects the bones under three roots
 * and has to run before either switch, since both work on those lists and on the main bone. Each
 * switch turns whole roots on or off and starts or stops the pose copying of their bones to match,
 * so that the bodies are not led by the follow bones while they fall.
 */
#include "modes/pellix/hostages/enemy_bones_facade.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "modes/pellix/hostages/enemy_bone.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

void Activate(const std::vector<Ref<EnemyBoneBase>>& bones, bool isActive) {
    for (const auto& bone : bones) isActive ? bone->Activate() : bone->Deactivate();
}

}  // namespace

void EnemyMainBone::Initialize() { _rigidbody2D = Object().GetComponent<RigidBody>(); }

void EnemyMainBone::SetVelocity(Vec2 velocity) const { _rigidbody2D->SetVelocity(velocity); }

void EnemyBonesFacade::Describe(Fields& fields) {
    fields.Required("physicsRoot", _physicsRoot);
    fields.Required("viewRoot", _viewRoot);
    fields.Required("followBonesRoot", _followBonesRoot);
}

void EnemyBonesFacade::Initialize() {
    // Inactive bones are included because a root may be switched off at this point.
    _viewBones = _viewRoot->GetComponentsInChildren<EnemyBoneBase>(Inactive::Include);
    _physicsBones = _physicsRoot->GetComponentsInChildren<EnemyBoneBase>(Inactive::Include);
    _followBones = _followBonesRoot->GetComponentsInChildren<EnemyBoneBase>(Inactive::Include);
    _mainBone = _physicsRoot->GetComponentInChildren<EnemyMainBone>(Inactive::Include);
    for (const auto& bones : {_viewBones, _physicsBones, _followBones}) {
        for (const auto& bone : bones) bone->Initialize();
    }
    _mainBone->Initialize();
}

// Despite the name, the view bones go off here and the follow bones run. These are activated
// before their root is switched on, and the provider's OnEnable then starts the copying if the
// root was off.
void EnemyBonesFacade::SetActiveViewBones() {
    Activate(_followBones, true);
    Activate(_viewBones, false);
    Activate(_physicsBones, false);
    _followBonesRoot->SetActive(true);
    _viewRoot->SetActive(false);
    _physicsRoot->SetActive(false);
}

void EnemyBonesFacade::SetActivePhysicalBones(Vec2 velocity) {
    _physicsRoot->SetActive(true);
    _viewRoot->SetActive(true);
    _followBonesRoot->SetActive(false);
    Activate(_physicsBones, true);
    Activate(_viewBones, true);
    Activate(_followBones, false);
    // This comes last, when the physics root is on and the follow bones no longer pose its bodies.
    _mainBone->SetVelocity(velocity);
}

}  // namespace tarvelo::pellix
