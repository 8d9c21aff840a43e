/*
 * Takes the struck hostage through its states: Initialize gathers the components on its object,
 * Activate shows it with the idle clip, and ActivateRagdoll hands its limbs to physics. The other
 * methods use the references that Initialize sets, so it has to run first.
 */
#include "modes/pellix/hostages/hostage_monster.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/game_object.h"
#include "modes/pellix/hostages/enemy_bones_facade.h"
#include "modes/pellix/hostages/ik_disabler.h"

namespace tarvelo::pellix {

using namespace engine;

void HostageMonsterAnimator::Initialize() { _animator = Object().GetComponent<Animator>(); }

void HostageMonsterAnimator::PlayIdle() const { _animator->Play("idle"); }

void HostageMonsterAnimator::PlayDeath() const { _animator->Play("animation"); }

void HostageMonster::Initialize() {
    _bonesFacade = Object().GetComponent<EnemyBonesFacade>();
    _animator = Object().GetComponent<HostageMonsterAnimator>();
    _ikDisabler = Object().GetComponent<IkDisabler>();
    _renderer = Object().GetComponent<Skeleton>();
    _bonesFacade->Initialize();
    _animator->Initialize();
    _bonesFacade->SetActiveViewBones();
}

void HostageMonster::Activate() {
    Object().SetActive(true);
    _animator->PlayIdle();
}

void HostageMonster::Deactivate() { Object().SetActive(false); }

// Only the alpha changes: the object stays active, whereas Deactivate switches it off whole.
void HostageMonster::Hide() const { _renderer->SetAlpha(0); }

void HostageMonster::Show() const { _renderer->SetAlpha(1); }

void HostageMonster::ActivateRagdoll() const {
    _animator->PlayDeath();
    _bonesFacade->SetActivePhysicalBones({});
    // Throws if a listed bone has no constraint, and by then the clip and the bodies have already
    // been switched.
    _ikDisabler->DisableIk();
}

}  // namespace tarvelo::pellix
