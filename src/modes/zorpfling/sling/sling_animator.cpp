/*
 * Moves the sling's visible parts: the band, the launcher, the catapult and the skeleton that
 * plays the attack. Construct records the resting angles, and each launch runs its clips and turns
 * side by side as timed tweens that end back at those angles.
 */
#include "modes/zorpfling/sling/sling_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float ClipFade = 0.2F;  // seconds

}  // namespace

void SlingAnimator::Describe(Fields& fields) {
    fields.Required("frontLine", _frontLine);
    fields.Required("launcherPoint", _launcherPoint);
    fields.Required("launcher", _launcher);
    fields.Required("catapult", _catapult);
    fields.Required("targetRotation", _targetRotation);
    fields.Required("targetRotationCatapult", _targetRotationCatapult);
    fields.Optional("durationCatapult", _durationCatapult);
    fields.Optional("duration", _duration);
    fields.Optional("durationBack", _durationBack);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Required("animationIdleName", _animationIdleName);
    fields.Required("animationAttackName", _animationAttackName);
    fields.Required("animationDuration", _animationDuration);
}

void SlingAnimator::Construct(ISlingShotContainer& container) {
    _sligShotContainer = &container;
    // Both angles are read once, so the parts must be at rest when this runs; returning to stored
    // values keeps repeated launches from drifting.
    _startRotation = _launcher->LocalAngle();
    _startRotationCatapult = _catapult->LocalAngle();
    _frontLine->Points.assign(2, _frontLine->Object().Position());
}

void SlingAnimator::SetLinePositions() {
    // Before Construct there is nothing to draw, so the call does nothing.
    if (_sligShotContainer == nullptr) return;
    _frontLine->Points.resize(2, _frontLine->Object().Position());
    // The first point stays where it was; only the second follows the launcher, so this must be
    // called again whenever the launcher moves.
    _frontLine->Points[1] = _launcherPoint->Position();
}

void SlingAnimator::AnimateLaunch() {
    _skeletonAnimation->Play(_animationAttackName, {.Loop = false, .Fade = ClipFade});
    // The attack clip does not loop, so the idle clip is started by a timer set from content.
    Tweens(this).DelayedCall(
        _animationDuration, [this] { _skeletonAnimation->Play(_animationIdleName, {.Loop = true, .Fade = ClipFade}); });

    Tweens(this)
        .Sequence()
        .Then(Tweens(this).LocalRotate(_launcher, _targetRotation, _duration).Eased(Ease::Linear))
        .Then(Tweens(this).LocalRotate(_launcher, _startRotation, _durationBack).Eased(Ease::OutSine));
    // Waits out the launcher's forward turn, so the catapult starts as the launcher begins its
    // return. With a duration of 0.2 and a catapult duration of 0.1, it turns from 0.2 to 0.3 and
    // is back at 0.4.
    Tweens(this)
        .Sequence()
        .ThenWait(_duration)
        .Then(Tweens(this).LocalRotate(_catapult, _targetRotationCatapult, _durationCatapult).Eased(Ease::Linear))
        .Then(Tweens(this).LocalRotate(_catapult, _startRotationCatapult, _durationCatapult).Eased(Ease::Linear));
}

}  // namespace tarvelo::zorpfling
