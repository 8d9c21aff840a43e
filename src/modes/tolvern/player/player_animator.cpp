/*
 * Plays the figure's clips on one shared skeleton track. Idle, shoot and reload first ask the
 * health value and do nothing for a dead figure, which keeps them from covering the death clip
 * until a revive. A shot also plays the flash and throws out one shell.
 */
#include "modes/tolvern/player/player_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "modes/tolvern/player/player_interfaces.h"
#include "shell/effects/blink_handler.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float Mix = 0.2F;  // seconds

}  // namespace

void PlayerAnimator::Describe(Fields& fields) {
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Optional("idleAnimation", _idleAnimation);
    fields.Optional("shootAnimation", _shootAnimation);
    fields.Optional("deathAnimation", _deathAnimation);
    fields.Optional("reloadAnimation", _reloadAnimation);
    fields.Required("shoot", _shoot);
    fields.Required("shells", _shells);
    fields.Required("weaponPosition", _weaponPosition);
    fields.Required("blinkHandler", _blinkHandler);
}

// Counts as alive before Construct has supplied a health value.
bool PlayerAnimator::IsAlive() const { return _healthValue == nullptr || !_healthValue->IsDead(); }

void PlayerAnimator::StartAnimation(const std::string& name, bool loop, float mix) {
    // Cleared first, so that nothing run from inside Play can read the old clip's entry.
    AnimationTrack = nullptr;
    AnimationTrack = _skeletonAnimation->Play(name, {.Track = BasicTrackIndex, .Loop = loop, .Fade = mix});
}

void PlayerAnimator::PlayIdle() {
    if (IsAlive()) StartAnimation(_idleAnimation, true, Mix);
}

void PlayerAnimator::PlayShoot() {
    if (!IsAlive()) return;
    // No fade, so the shot shows at once instead of blending in over 0.2 seconds like the other
    // clips.
    StartAnimation(_shootAnimation, false, 0);
    _shoot->Play();
    // The emitter moves before it emits, or the shell would start from its old place.
    _shells->Object().SetPosition(_weaponPosition->Position());
    _shells->Emit(1);
}

void PlayerAnimator::PlayReload() {
    if (IsAlive()) StartAnimation(_reloadAnimation, false, Mix);
}

void PlayerAnimator::PlayDeath() { StartAnimation(_deathAnimation, false, Mix); }

void PlayerAnimator::OnDamaged() { _blinkHandler->Blink(); }

}  // namespace tarvelo::tolvern
