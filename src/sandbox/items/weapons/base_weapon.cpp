/*
 * Carries out the set-up and the start of a drag for weapons of every kind. `Construct` passes
 * services on to buttons and spawners, and `Init` later readies the rotator and calls the derived
 * class's `OnInit`. The state machine then runs whichever state was entered last, and this class
 * owns the one made for a drag.
 */
#include "sandbox/items/weapons/base_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/items/weapons/item_actions.h"
#include "sandbox/items/weapons/rotators.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/controls/input_preset.h"

namespace tarvelo::sandbox {

using namespace engine;

void BaseWeapon::Describe(Fields& fields) {
    fields.Optional("autoInit", _autoInit);
    fields.Optional("body", _body);
    fields.Required("objectRotator", _objectRotator);
    fields.Optional("visualFlips", _visualFlips);
    fields.Required("audioSource", _audioSource);
    fields.Optional("inputConfig", _inputConfig);
    fields.Optional("interactButton", InteractButton);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
    fields.Optional("onDrag", _onDrag);
    fields.Optional("onDrop", _onDrop);
    _drag.Describe(fields);
}

void BaseWeapon::Construct(sandbox::GameComponets& gameComponets) {
    TarveloEntity::Construct(gameComponets);
    if (gameComponets.AudioSystem) BaseButton::ConstructAll(Object(), *gameComponets.AudioSystem);
    // Inactive children are included, so a spawner that is switched on later has its pool hub too.
    for (const auto& spawner : Object().GetComponentsInChildren<SpawnPoolObject>(Inactive::Include)) {
        spawner->Construct(gameComponets.PoolHub);
    }
}

void BaseWeapon::Init() {
    // The flag is set before `OnInit` runs, so `Inited` is already true inside it and a nested
    // call returns at once.
    if (std::exchange(_inited, true)) return;
    _objectRotator->Init();
    OnInit();
}

void BaseWeapon::OnStart() {
    if (_autoInit && GameComponets()) Init();
}

void BaseWeapon::Push(RigidBody& body, Vec2 direction, float force) { body.AddImpulse(direction * force); }

void BaseWeapon::RotateVFX() const {
    for (const Ref<VisualRotator>& flip : _visualFlips) flip->Rotate();
}

void BaseWeapon::BeginDrag(std::unique_ptr<MotionState> drag) {
    // The machine moves to the new state before the assignment below destroys the previous drag
    // state, so it never has to leave a state that is already gone.
    _stateMachine.ChangeState(*drag);
    _dragState = std::move(drag);
}

}  // namespace tarvelo::sandbox
