/*
 * Moves a character between standing, being dragged, lying loose and death. Loose is the lack of a
 * state: `OnDrop` clears it, and `OnUpdate` then counts the time at rest until the character may
 * stand up. Standing gives the bones to the animation, while dragging and death take them away.
 */
#include "sandbox/characters/animated_character.h"

#include "engine/core/game_object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character_animator.h"
#include "sandbox/scene/library/character_data.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float RestingSpeed = 1;

}  // namespace

void CharacterStayState::Enter() {
    _character.SetBonesActive(true);
    _character.SetAnimationState(FastEnter ? CharacterAnimationState::FastStay : CharacterAnimationState::SlowStay);
}

void AnimatedCharacter::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    _drag.Describe(fields);
}

void AnimatedCharacter::Construct(Ref<CameraConverter> cameraConverter) {
    _cameraConverter = cameraConverter;
    Init();
}

void AnimatedCharacter::Init() {
    // The base gathers the bones that the loop below subscribes to.
    BaseCharacter::Init();
    for (const Ref<CharacterBone>& bone : Bones()) {
        bone->OnHit.Subscribe(this, &AnimatedCharacter::OnHit);
        bone->OnStick.Subscribe(this, [](GameObject& parent, HingeJoint& foreignObject) {
            foreignObject.SetConnectedBody(parent.GetComponent<RigidBody>());
        });
    }
    _stateMachine.InitializeControl(_stayState);
}

void AnimatedCharacter::OnUpdate() {
    if (const Ref<State> state = _stateMachine.State()) return state->Update();
    if (!LiesStill()) return;

    _layTimeAfterDrop += Time().Delta();
    if (_layTimeAfterDrop < Data().StayStateEnterDelay) return;
    // The first stand, from `Init`, is the fast one; getting up after a drop is slow.
    _stayState.FastEnter = false;
    _stateMachine.ChangeState(_stayState);
}

void AnimatedCharacter::OnFixedUpdate() {
    if (const Ref<State> state = _stateMachine.State()) state->PhysicsUpdate();
}

bool AnimatedCharacter::LiesStill() const {
    const auto touches = [](const Ref<CharacterBone>& bone) { return bone->IsTouchCollision(); };
    const auto rests = [](const Ref<CharacterBone>& bone) {
        return bone->RigidBody2D()->Velocity().Length() < RestingSpeed;
    };
    // One touching bone and one slow bone are enough, and they need not be the same.
    return std::ranges::any_of(Bones(), touches) && std::ranges::any_of(Bones(), rests);
}

bool AnimatedCharacter::OnTryBeginDrag(RigidBody& body) {
    if (IsDead()) return false;
    SetBonesActive(false);
    auto drag = std::make_unique<MotionState>(body, _cameraConverter, _drag);
    _stateMachine.ChangeState(*drag);
    // The old drag state is destroyed here, so the machine must already have moved on to the new
    // one.
    _dragState = std::move(drag);
    return true;
}

void AnimatedCharacter::OnDrop() {
    // Death is known only by the current state, so clearing that would bring the character back to
    // life.
    if (IsDead()) return;
    _stateMachine.ChangeState(nullptr);
    _layTimeAfterDrop = 0;
}

}  // namespace tarvelo::sandbox
