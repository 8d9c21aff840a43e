/*
 * Runs the beam and the cycle of catch and throw from the input's press and release events. A
 * press schedules the beam, and a release cancels or hides it, then throws or tries to catch.
 * `_hasTarget` decides which, and it is set as soon as the pull begins. The release handler runs
 * before the character's `Shoot`, so the state it leaves in the input is the one that `Shoot`
 * receives.
 */
#include "modes/pellix/weapons/gravity/gravity_character_weapon.h"

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/levels/point.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/player/player_input.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/weapons/gravity/interactable_object.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

// Seconds of real time from a press to the beam.
constexpr float BeamDelay = 0.1F;
// Three times as long, for a press made while a target is being pulled in or held.
constexpr float BeamDelayWhileHolding = 0.3F;

}  // namespace

void GravityCharacterWeapon::Describe(Fields& fields) {
    CharacterWeapon::Describe(fields);
    fields.Required("gravityPullThrower", _gravityPullThrower);
    fields.Required("animator", _animator);
    fields.Required("aimPoint", _aimPoint);
    fields.Required("dirPoint", _dirPoint);
}

void GravityCharacterWeapon::Construct(const GameComponents& game, LevelService& level, Character& character) {
    // The base comes first, since it sets the character and the charges that the callbacks below
    // rely on.
    CharacterWeapon::Construct(game, level, character);
    _playerInput = game.PlayerInput;
    _animator.Construct(*this);
    _gravityPullThrower.Construct(
        *_playerInput, *_aimPoint, *_dirPoint, [this] { _character->OnShooted(); }, *this);
    _playerInput->PointerDown.Subscribe(this, &GravityCharacterWeapon::OnPress);
    _playerInput->PointerUp.Subscribe(this, &GravityCharacterWeapon::OnRelease);
}

void GravityCharacterWeapon::OnLateUpdate() {
    if (!_animator.Enabled()) return;
    const std::optional<RayHit> hit = CastCatchRay();
    // With nothing in the way, the beam ends at the direction point.
    _animator.SetPoints(hit ? hit->Point : _dirPoint->Position());
}

void GravityCharacterWeapon::OnPress() {
    // Without a charge no beam is shown, and a delayed call that is still pending is not doubled.
    if (!CanShoot() || _tween) return;
    const float delay = _hasTarget ? BeamDelayWhileHolding : BeamDelay;
    _tween = Tweens().DelayedCall(delay, [this] { _animator.Enable(); });
}

void GravityCharacterWeapon::OnRelease() {
    // A release quicker than the delay would otherwise be followed by a beam with no finger down.
    Tweens().Kill(_tween);
    _animator.Disable();
    if (_hasTarget) return TryThrow();
    if (CanShoot()) TryCatch();
}

void GravityCharacterWeapon::TryCatch() {
    const std::optional<RayHit> hit = CastCatchRay();
    if (!hit || !_gravityPullThrower.GetInteractableObject(*hit)) return;
    _hasTarget = true;
    // Replaces `Hold` before the character's `Shoot` reads the state, which marks this release as
    // a catch and not a shot.
    _playerInput->ChangeState(InputState::Catch);
    _gravityPullThrower.Catch([this](bool success) { OnCatched(success); });
}

void GravityCharacterWeapon::OnCatched(bool success) {
    _hasCatched = success;
    if (success) return;
    // A held object can go while the finger is down for the throw, which must not be cut short.
    if (!_playerInput->IsHolding()) _playerInput->ChangeState(InputState::Enable);
    // The next release tries a new catch instead of throwing.
    _hasTarget = false;
}

void GravityCharacterWeapon::TryThrow() {
    // `Shoot` then receives `Enable` for a throw, which tells it apart from a catch.
    _playerInput->ChangeState(InputState::Enable);
    _hasTarget = _hasCatched = false;
    _gravityPullThrower.Throw();
}

std::optional<RayHit> GravityCharacterWeapon::CastCatchRay() const {
    const Vec2 origin = _aimPoint->Position();
    // These layers are the ones to leave out, hence the `~` below. The ray passes through them and
    // through triggers to whatever lies behind.
    const LayerMask remains = LayerMask::Of({Physics().Layer("InteractionTrigger"), Physics().Layer("Corpse")});
    return Physics().Raycast(origin, _dirPoint->Position() - origin, PhysicsWorld::Unlimited,
                             {~remains, Triggers::Skip});
}

}  // namespace tarvelo::pellix
