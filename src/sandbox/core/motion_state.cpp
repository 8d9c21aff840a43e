/*
 * Steers a dragged body by setting its velocity anew in each physics step, from the gap between
 * the finger and the grabbed point.
 */
#include "sandbox/core/motion_state.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/scene/camera/camera_converter.h"

namespace tarvelo::sandbox {

using namespace engine;

void DragData::Describe(Fields& fields) {
    fields.Optional("damping", Damping);
    fields.Optional("linear", Linear);
}

void MotionState::CreateClickPoint(Vec2 clickPosition) {
    // A child of the body, so the grabbed spot moves along with it.
    _clickPoint = CreateObject("ClickPoint", _currentRigidBody->Object());
    _clickPoint->SetPosition(clickPosition);
}

void MotionState::PhysicsUpdate() {
    // It may break in the hand.
    if (!_currentRigidBody) return;

    constexpr float Step = Clock::FixedDelta;
    const Vec2 grabPoint = _clickPoint ? _clickPoint->Position() : _currentRigidBody->Object().Position();
    // Gap over step is the speed that would close it in one step; the factor takes a part of that.
    // Damping 15 and a step of 0.02 would give about 0.26.
    const Vec2 pull = (FingerPoint() - grabPoint) / Step * DampenFactor(_damping, Step);
    _currentRigidBody->SetVelocity(MoveTowards(pull, Vec2{}, _linear * Step));
}

// With the field emptied, the pull falls back to the body's origin.
void MotionState::Exit() { Destroy(std::exchange(_clickPoint, nullptr)); }

Vec2 MotionState::FingerPoint() const { return _cameraConverter->ScreenToWorldPoint(Input().PointerPosition()); }

}  // namespace tarvelo::sandbox
