/*
 * Seats a puppet by taking its gravity away, anchoring it at the seat point and switching its
 * StandingSystem off, and undoes this when the state ends. The vehicle, chair and press states add
 * their animation and behaviour around the shared SitDown and StandUp. A seat has to be set
 * through Initialize before Enter, because SitDown uses it unchecked. The backpack is an equipment
 * state instead, and leaves the puppet its gravity.
 */
#include "sandbox/characters/states/seat_states.h"

#include "sandbox/characters/base_character.h"
#include "sandbox/characters/character_animator.h"
#include "sandbox/characters/drivable.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/standing_system.h"
#include "sandbox/characters/seat_place.h"
#include "sandbox/scene/buttons/scaled_button.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::sandbox {

using namespace engine;
using enum CharacterAnimationState;

namespace {

constexpr float PressHoldTime = 0.5F;

}  // namespace

void PuppetSeatState::SitDown(Legs legs) {
    PuppetMaster2D& puppet = *_rig.PuppetMaster;

    // No input reaches a seated puppet, so the last step would go on for ever.
    puppet.HorizontalInput = 0;
    puppet.OffGravity();
    puppet.GetUp();
    puppet.SetAnchorToPoint(_seatPlace->SeatPoint(), _seatDownDuration, legs == Legs::Fixed);
    _seatPlace->PlaceCharacter(*_rig.Character, puppet, _seatDownDuration);
    // Left on, it would go on measuring the ground and could make the seated puppet fall.
    _rig.StandingSystem->SetEnabled(false);
    if (!_exitButton) return;
    _exitButton->OnClick.Subscribe(this, [this] {
        // Each seated character that was given the button hears the click, so only the one under
        // the player's control may answer. AutoExit just announces the wish; the state itself does
        // not change here.
        if (_rig.Character->UnderPlayerControll()) AutoExit();
    });
}

void PuppetSeatState::StandUp(Legs legs) {
    // Pairs with the subscription in SitDown. Without it, a click would still raise AutoExit after
    // the character had got out.
    if (_exitButton) _exitButton->OnClick.Unsubscribe(this);
    if (_seatPlace) _seatPlace->RemoveCharacter(_seatDownDuration);
    ReleasePuppet(legs);
    _rig.StandingSystem->SetEnabled(true);
}

// Kept apart from StandUp so that the press can let go of the body while the character remains in
// the seat and its StandingSystem stays off.
void PuppetSeatState::ReleasePuppet(Legs legs) const {
    _rig.PuppetMaster->OnGravity();
    _rig.PuppetMaster->RemoveAnchor(_seatDownDuration, legs == Legs::Fixed);
}

void PuppetVehicleState::Initialize(Ref<IVehicle> vehicle, Ref<SeatPlace> seatPlace) {
    PuppetSeatState::Initialize(seatPlace);
    _vehicle = vehicle;
}

void PuppetVehicleState::Enter() {
    _rig.Animator->SetAnimation(VehicleSeating);
    SitDown(Legs::Fixed);
}

void PuppetVehicleState::Exit() {
    _rig.Animator->SetAnimation(Movement);
    StandUp(Legs::Fixed);
}

void PuppetVehicleState::InputVelocity(Vec2 input) {
    if (_vehicle) _vehicle->InputMovement(input);
}

void PuppetVehicleState::InputAim(Vec2 input) {
    if (_vehicle) _vehicle->InputAim(input);
}

void PuppetChairState::Enter() {
    _rig.Animator->SetAnimation(ChairSeat);
    SitDown(Legs::Free);
}

void PuppetChairState::Exit() {
    // Cleared here so that an OnDamageStoped that arrives after the exit does not put the
    // character back into the sitting pose.
    _isDamageOn = false;
    _rig.Animator->SetAnimation(Movement);
    StandUp(Legs::Free);
}

void PuppetChairState::OnDamageStart() {
    _isDamageOn = true;
    _rig.Animator->SetAnimation(ElectroChairActivate);
}

void PuppetChairState::OnDamageStoped() {
    // Only the first stop after a start restores the pose; further ones find the flag already
    // false.
    if (std::exchange(_isDamageOn, false)) _rig.Animator->SetAnimation(ChairSeat);
}

void PuppetPressState::Enter() {
    _rig.Animator->SetAnimation(InPressIdle);
    SitDown(Legs::Free);
    // The state is no component, so the routine runs on the host passed to the constructor, and
    // the handle is kept for Exit to stop it.
    _release = _coroutine.StartCoroutine(ReleaseSoon());
}

Routine PuppetPressState::ReleaseSoon() {
    co_await Seconds(PressHoldTime);
    // Gravity returns and the anchor goes after half a second, but the seat still counts as taken
    // until Exit calls RemoveCharacter.
    ReleasePuppet(Legs::Free);
}

void PuppetPressState::Exit() {
    // An exit within the first half second would otherwise be followed by a second release, which
    // could undo the anchor of a seat taken meanwhile.
    _coroutine.StopCoroutine(_release);
    _rig.Animator->SetAnimation(Movement);
    StandUp(Legs::Free);
}

void PuppetBackpackState::Enter() { StandFreely(); }

void PuppetBackpackState::Exit() {
    // The backpack comes off at once, hence a duration of 0.
    if (_backpackPlace) _backpackPlace->RemoveCharacter(0);
    StandFreely();
    _rig.StandingSystem->SetEnabled(true);
}

void PuppetBackpackState::StandFreely() const {
    _rig.Animator->SetAnimation(Movement);
    _rig.PuppetMaster->OnGravity();
}

}  // namespace tarvelo::sandbox
