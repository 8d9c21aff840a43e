/*
 * Turns the tank's calls to drive, stand or die into animator input, in one of two ways. The body
 * on springs sets tilt flags and a rocking trigger, while the skeleton bodies look up a clip name
 * through virtual getters and play it through PlayAnimation.
 */
#include "modes/drumfire/tanks/vehicle_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/state_animator.h"
#include "engine/animation/skeleton/track_entry.h"
#include "engine/content/fields.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
constexpr float MixDuration = 0.2F;  // seconds
}

void VehicleNoAnimator::Describe(Fields& fields) { fields.Required("animator", _animator); }

// Both flags are written each time, so a change of direction never leaves the two tilts on
// together.
void VehicleNoAnimator::PlayMove(bool faceRight) {
    _animator->SetBool("TiltBackward", faceRight);
    _animator->SetBool("TiltForward", !faceRight);
}

void VehicleNoAnimator::PlayIdle(bool /*flag*/) {
    _animator->SetBool("TiltBackward", false);
    _animator->SetBool("TiltForward", false);
}

void VehicleNoAnimator::PlayRocking(bool faceRight) {
    _animator->SetTrigger(faceRight ? "RockingForward" : "RockingBackward");
}

void VehicleSkeletonAnimator::Describe(Fields& fields) { fields.Required("animator", _animator); }

void VehicleSkeletonAnimator::PlayAnimation(const std::string& name, bool loop) {
    // The tank asks for its idle or move clip on every physics step; without this test the clip
    // would be started anew each time.
    if (_animator->IsPlaying(name)) return;
    _animator->Play(name, {.Loop = loop, .Fade = MixDuration});
}

void BossSkeletonAnimator::Describe(Fields& fields) {
    VehicleSkeletonAnimator::Describe(fields);
    fields.Optional("move", _move);
    fields.Optional("idle", _idle);
    fields.Optional("attack", _attack);
    fields.Optional("die", _die);
}

void ToiletVehicleAnimator::Describe(Fields& fields) {
    VehicleSkeletonAnimator::Describe(fields);
    fields.Optional("run", _run);
    fields.Optional("toiletAnimator", _toiletAnimator);
}

// The body's idle and death clips share one name, so a body that stands idle keeps its clip and
// the rider shows the death.
void ToiletVehicleAnimator::PlayDeath(bool loop) {
    VehicleSkeletonAnimator::PlayDeath(loop);
    if (_toiletAnimator) _toiletAnimator->PlayDeath(loop);
}

}  // namespace tarvelo::drumfire
