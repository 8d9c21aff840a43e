/*
 * Ties a character to a seat with joints, and unties them when they leave. PlaceCharacter lets the
 * character through the solid parts at once, but fastens the joints only after the time to sit
 * down; RemoveCharacter takes both back. Vehicle seats add the door and the cabin collider to
 * this. The base class must learn of the occupant first and forget them last, because the steps
 * between read CurrentCharacter.
 */
#include "sandbox/items/seats/strapped_seat.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/items/seats/door_blocker.h"
#include "sandbox/items/seats/passage.h"

namespace tarvelo::sandbox {

using namespace engine;

void JointConfig::Describe(Fields& fields) {
    fields.Required("joint", Joint);
    fields.Required("characterBoneType", CharacterBoneType);
}

void StrappedSeat::Describe(Fields& fields) {
    CharacterSeat::Describe(fields);
    fields.Required("jointConfigs", _jointConfigs);
    fields.Required("jointLimits", _jointLimits);
    fields.Required("passage", _passage);
}

void StrappedSeat::PlaceCharacter(BaseCharacter& character, PuppetMaster2D& puppet, float duration) {
    CharacterSeat::PlaceCharacter(character, puppet, duration);
    _passage->Admit(character);
    // Joints closed now would pull at a body that is still on its way, so they wait for the
    // duration.
    _tween = Tweens().DelayedCall(duration, [this, puppet = Ref<PuppetMaster2D>(puppet)] {
        Connect(*puppet);
        CurrentCharacter()->SetBoneLimits(*_jointLimits);
    });
}

void StrappedSeat::RemoveCharacter(float duration) {
    // If the occupant leaves before being strapped in, the pending call would fasten the seat
    // afterwards and find no occupant to limit.
    Tweens().Kill(_tween);
    CurrentCharacter()->SetBoneDefaultLimits();
    Disconnect();
    _passage->Dismiss(*CurrentCharacter());
    CharacterSeat::RemoveCharacter(duration);
}

void StrappedSeat::Connect(PuppetMaster2D& puppet) const {
    const std::span<const Muscle2D> muscles = puppet.Muscles();
    for (const auto& [joint, boneType] : _jointConfigs) {
        const auto muscle = std::ranges::find(muscles, boneType, &Muscle2D::CharacterBoneType);
        // A puppet without that bone leaves the joint switched off, as it started.
        if (muscle == muscles.end()) continue;
        joint->SetConnectedBody(muscle->RigidBody2D);
        joint->SetEnabled(true);
    }

    // A pinned puppet holds its place in the world, and so would brake what it sits on.
    puppet.SetPinWeight(0);
}

void StrappedSeat::Disconnect() const {
    for (const JointConfig& config : _jointConfigs) {
        // Left on, it would nail the seat to the world.
        config.Joint->SetEnabled(false);
        config.Joint->SetConnectedBody(nullptr);
    }
}

void VehicleSeatPlace::DoorSwing::Describe(Fields& fields) {
    fields.Required("clip", Clip);
    fields.Optional("sound", Sound);
}

void VehicleSeatPlace::Describe(Fields& fields) {
    StrappedSeat::Describe(fields);
    fields.Optional("driverSeat", _driverSeat);
    fields.Required("vehicleTriggerHolder", _vehicleTriggerHolder);
    fields.Optional("animation", _animation);
    fields.Optional("open", _open);
    fields.Optional("close", _close);
}

void VehicleSeatPlace::PlaceCharacter(BaseCharacter& character, PuppetMaster2D& puppet, float duration) {
    // Opens the cabin whether or not an Enter zone was crossed, and cancels a shutting that is
    // still due.
    _vehicleTriggerHolder->DisableCollider();
    OpenDoorFor(duration);
    StrappedSeat::PlaceCharacter(character, puppet, duration);
}

void VehicleSeatPlace::RemoveCharacter(float duration) {
    OpenDoorFor(duration);
    StrappedSeat::RemoveCharacter(duration);
}

void VehicleSeatPlace::OpenDoorFor(float seconds) {
    if (!_animation) return;
    Swing(_open);
    // Someone may get out while the door still stands open. With a duration of 1, a closing set at
    // 0 would shut it at 1, though the one set at 0.6 is to shut it at 1.6.
    Tweens().Kill(_closing);
    _closing = Tweens().DelayedCall(seconds, [this] { Swing(_close); });
}

void VehicleSeatPlace::Swing(const DoorSwing& swing) const {
    _animation->Play(swing.Clip);
    _animation->Object().GetComponent<AudioSource>()->PlayOneShot(swing.Sound);
}

}  // namespace tarvelo::sandbox
