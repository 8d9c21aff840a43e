/*
 * Picks a clip for an animation state and chains the clips that follow one another. `SetAnimation`
 * sets the speed and fade, then `PlayClipOf` starts the clip. The jump clips subscribe to their
 * own end, so the start leads into flight and the landing into walking.
 */
#include "sandbox/characters/character_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float BaseFade = 0.25F;
constexpr float CrouchPerInput = 0.5F;

}  // namespace

void CharacterAnimator::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("walkTransition", _walkTransition);
    fields.Required("jumpStart", _jumpStart);
    fields.Required("jumpFly", _jumpFly);
    fields.Required("jumpEnd", _jumpEnd);
    fields.Required("vehicleSeat", _vehicleSeat);
    fields.Required("chairSeat", _chairSeat);
    fields.Required("electroChairActivate", _electroChairActivate);
    fields.Required("inPressIdle", _inPressIdle);
}

float CharacterAnimator::SetAnimation(CharacterAnimationState animationState, float fade) {
    _animator->SetSpeed(_speedFactor);
    CurrentState = animationState;
    const Ref<TrackEntry> entry = PlayClipOf(animationState, fade > 0 ? fade : BaseFade);
    return entry ? entry->Length() : 0;
}

Ref<TrackEntry> CharacterAnimator::PlayClipOf(CharacterAnimationState animationState, float fade) {
    using enum CharacterAnimationState;
    switch (animationState) {
        case Movement:
            return Play(_walkTransition, fade);
        case VehicleSeating:
            return Play(_vehicleSeat, 0);
        case ChairSeat:
            return Play(_chairSeat, 0);
        case ElectroChairActivate:
            return Play(_electroChairActivate, fade);
        case InPressIdle:
            return Play(_inPressIdle, 0);
        case JumpStart: {
            const Ref<TrackEntry> start = Play(_jumpStart, fade);
            // Flight is played directly, not through `SetAnimation`, so `CurrentState` stays
            // `JumpStart` in the air and the returned length covers the start clip alone.
            start->Completed.Subscribe(this, [this, fade] { Play(_jumpFly, fade); });
            return start;
        }
        case JumpEnd: {
            const Ref<TrackEntry> end = Play(_jumpEnd, fade);
            // Through `SetAnimation`, so that `CurrentState` becomes `Movement` and the latest
            // speed factor takes effect.
            end->Completed.Subscribe(this, [this, fade] { SetAnimation(Movement, fade); });
            return end;
        }
        // `None`, `FastStay` and `SlowStay` start no clip, yet `CurrentState` has already changed.
        // The caller gets a length of 0.
        default:
            return nullptr;
    }
}

Ref<TrackEntry> CharacterAnimator::Play(const std::string& clip, float fade) const {
    return _animator->Play(clip, {.Fade = fade});
}

void CharacterAnimator::WalkAnimation(float sitDown, float speed) const {
    // A `sitDown` of -1 gives -0.5, and a positive one gives 0. Speeds of -0.8 and 0.8 both give
    // 0.8, so the blend knows nothing of direction.
    _animator->SetBlend({std::clamp(sitDown * CrouchPerInput, -1.0F, 0.0F), std::abs(speed)});
}

}  // namespace tarvelo::sandbox
