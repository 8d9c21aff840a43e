/*
 * Carries the player's input to the character through InputListener, and brings the HUD, camera
 * and sensor in line with what the character holds or sits in. The order is Construct, Setup,
 * OnEnter and finally OnExit. In between, OnUpdate sends movement, aim and attacks, OnFixedUpdate
 * steers the vehicle, and the listener's events fill and empty the preset slots. Those slots
 * double as state: UpdateInput aims only with EquipmentPreset filled, and turns the character only
 * with VehiclePreset empty.
 */
#include "sandbox/characters/control/player_character_controll.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/joystick.h"
#include "sandbox/characters/ai/ai_enemy_target.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/characters/control/player.h"
#include "sandbox/characters/drivable.h"
#include "sandbox/characters/puppet/puppet_rotator.h"
#include "sandbox/core/game_componets.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/items/weapons/pickable_weapon.h"
#include "sandbox/items/weapons/static_weapon.h"
#include "sandbox/scene/buttons/scaled_button.h"
#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/controls/control_buttons_handler.h"
#include "sandbox/scene/controls/entities_toggle_service.h"
#include "sandbox/scene/controls/vehicle_controls.h"

namespace tarvelo::sandbox {

using namespace engine;

void PlayerCharacterControll::Describe(Fields& fields) { fields.Required("player", _player); }

void PlayerCharacterControll::Construct(GameComponets& gameComponets) {
    _gameComponets = gameComponets;
    _player->Construct(*gameComponets.SignalBus, *gameComponets.ReviveSystem);
    _aimJoystick = gameComponets.ControlButtonsHandler->AimJoystick();
    _movementJoystick = gameComponets.ControlButtonsHandler->Joystick();
    _vehicleControllButtons = gameComponets.ControlButtonsHandler->VehicleControllButtons();
    Init();
    gameComponets.SignalBus->Win.Subscribe(this, &PlayerCharacterControll::BlockInput);
    gameComponets.SignalBus->Lose.Subscribe(this, &PlayerCharacterControll::BlockInput);
}

void PlayerCharacterControll::Setup(Ref<GameObject> cameraFollowTarget, Config<BaseInputConfig> inputConfig,
                                    Ref<PuppetRotator> puppetRotator, Ref<IInputListener> inputListener,
                                    Ref<AIEnemyTarget> aiEnemyTarget,
                                    Ref<CharacterInteractionTrigger> characterInteraction) {
    _cameraFollowTarget = cameraFollowTarget;
    _baseInputConfig = inputConfig;
    _puppetRotator = puppetRotator;
    InputListener = inputListener;
    _aiEnemyTarget = aiEnemyTarget;
    _characterInteractionTrigger = characterInteraction;
}

void PlayerCharacterControll::OnEnter() {
    _aiEnemyTarget->StartCast();
    AddPreset(CharacterPreset, {_cameraFollowTarget, _baseInputConfig});
    // Catches up with a weapon that was in hand before this controller subscribed to the change
    // event.
    OnChangeWeapon(InputListener->PickableWeapon());

    InputListener->OnChangeWeapon().Subscribe(this, &PlayerCharacterControll::OnChangeWeapon);
    InputListener->OnChangeVehicle().Subscribe(this, &PlayerCharacterControll::OnChangeVehicle);
    InputListener->ChairSited().Subscribe(this, &PlayerCharacterControll::OnChairSited);
    _puppetRotator->OnRotate.Subscribe(this, &PlayerCharacterControll::OnRotate);
    _gameComponets->JumpButton->OnClick.Subscribe(this, [this] {
        // Checked here because a click on the button does not pass through OnUpdate, where the
        // other check is.
        if (!_blockInput) InputListener->Jump();
    });
    _gameComponets->DropWeaponButton->OnClick.Subscribe(this, [this] {
        if (InputListener->PickableWeapon()) InputListener->DropWeapon();
    });

    // Last, as one that is taken over in a seat answers by announcing it.
    InputListener->SetUnderPlayerControll(true);
}

void PlayerCharacterControll::OnExit() {
    // It lingers until the end of the frame.
    SetEnabled(false);
    // Unsubscribed before control is released, so an event raised during the release cannot add a
    // preset that is about to be cleared.
    InputListener->OnChangeWeapon().Unsubscribe(this);
    InputListener->OnChangeVehicle().Unsubscribe(this);
    InputListener->ChairSited().Unsubscribe(this);
    _puppetRotator->OnRotate.Unsubscribe(this);
    _gameComponets->JumpButton->OnClick.Unsubscribe(this);
    _gameComponets->DropWeaponButton->OnClick.Unsubscribe(this);

    // Sends zero movement and aim and stops a running attack, or the character could go on acting
    // on the last input after it is let go.
    ReleaseInput();
    InputListener->SetUnderPlayerControll(false);

    // Presets do not stack, so they go in the reverse of the order in which they came.
    LeaveSeat();
    RemovePreset(EquipmentPreset);
    RemovePreset(CharacterPreset);
    _aiEnemyTarget->StopCast();
}

void PlayerCharacterControll::OnUpdate() {
    if (InputListener && !_blockInput) UpdateInput();
}

void PlayerCharacterControll::OnFixedUpdate() {
    if (!_vehicle) return;
    _vehicle->InputRotation(_gameComponets->VehicleRotationInput->Direction());
    _vehicle->InputAim(_aimJoystick->Direction());
}

void PlayerCharacterControll::UpdateInput() {
    if (Input().WasPressed(Key::Space)) InputListener->Jump();
    const Vec2 movement = MovementInput();
    InputListener->InputMovement(movement);
    // The slot is filled by a weapon in hand or by a vehicle's mounted gun; with neither, the aim
    // joystick is not read.
    if (!EquipmentPreset) return;

    const Vec2 aim = _aimJoystick->Direction();
    InputListener->InputAim(aim);
    ToggleAttack();
    if (!VehiclePreset) LookWithWeapon(movement, aim);
}

Vec2 PlayerCharacterControll::MovementInput() const {
    // Keys win over the pedals, and the pedals over the joystick. When riding with no key down,
    // pedals at (1, 0) hide the joystick, while pedals at (0, 0) let its direction through.
    if (const Vec2 keys = Input().KeyAxes(); keys != Vec2{}) return keys;

    const Vec2 pedals = VehiclePreset ? _vehicleControllButtons->Direction() : Vec2{};
    return pedals != Vec2{} ? pedals : _movementJoystick->Direction();
}

void PlayerCharacterControll::LookWithWeapon(Vec2 movement, Vec2 aim) const {
    // A ranged weapon faces where the aim joystick points. Melee and wearable ones face the way of
    // movement, and only while that joystick rests: movement (-1, 0) with aim (0, 0) looks at -1,
    // but with aim (0.5, 0) no turn is asked for here.
    if (_weaponType == ChooseType::Range) {
        InputListener->LookAt(aim.X);
    } else if ((_weaponType == ChooseType::Melee || _weaponType == ChooseType::Wearable) && aim == Vec2{}) {
        InputListener->LookAt(movement.X);
    }
}

void PlayerCharacterControll::ToggleAttack() { HoldAttack(_aimJoystick->IsPressed()); }

void PlayerCharacterControll::HoldAttack(bool isHeld) {
    // Stores the new value and compares it with the old one, so that only a change gets through:
    // true, true, false over three frames gives one StartAttack and one StopAttack.
    if (std::exchange(_attackEnable, isHeld) == isHeld) return;
    if (isHeld) {
        InputListener->StartAttack();
    } else {
        InputListener->StopAttack();
    }
}

void PlayerCharacterControll::BlockInput() {
    // Nothing in this class clears the flag again, so it holds for the rest of this controller's
    // life; the next takeover makes a new one.
    _blockInput = true;
    ReleaseInput();
}

void PlayerCharacterControll::ReleaseInput() {
    InputListener->InputMovement({});
    InputListener->InputAim({});
    HoldAttack(false);
}

void PlayerCharacterControll::AddPreset(std::optional<InputPreset>& slot, const InputPreset& preset) const {
    // Empties the slot first, so the layout it held does not stay registered with nothing left to
    // remove it by. The service is then given the preset stored in the slot, the same one
    // RemovePreset hands back later.
    RemovePreset(slot);
    _gameComponets->EntitiesToggleService->AddPreset(slot.emplace(preset));
}

void PlayerCharacterControll::RemovePreset(std::optional<InputPreset>& slot) const {
    if (slot) _gameComponets->EntitiesToggleService->RemovePreset(*slot);
    slot.reset();
}

void PlayerCharacterControll::OnChangeWeapon(Ref<PickableWeapon> weapon) {
    // The new weapon has not been told to attack yet. Forgetting the old state lets a joystick
    // that is still held start it in the next frame.
    _attackEnable = false;
    // _weaponType keeps its old value here, which does no harm, as it is read only while
    // EquipmentPreset is filled.
    if (!weapon) return RemovePreset(EquipmentPreset);

    AddPreset(EquipmentPreset, InputPreset(weapon->InputConfig()));
    _weaponType = weapon->Data().Type;
}

void PlayerCharacterControll::OnChangeVehicle(Ref<IVehicle> vehicle) {
    if (!vehicle) {
        LeaveSeat();
        SetOnFoot(true);
        return;
    }
    _vehicle = vehicle;
    AddPreset(VehiclePreset, InputPreset(vehicle->InputConfig()));
    // Taking the equipment slot is what makes UpdateInput send aim and attacks for the gun. A
    // vehicle without one leaves the slot as it was.
    if (const auto gun = vehicle->StaticWeapon()) AddPreset(EquipmentPreset, InputPreset(gun->InputConfig()));
    _gameComponets->CameraController->SetUpCameraConfig(vehicle->CameraConfig(),
                                                        vehicle->SelfTransform().GetComponent<RigidBody>());
    SetOnFoot(false);
}

void PlayerCharacterControll::OnChairSited(Config<BaseInputConfig> inputConfig) {
    AddPreset(ChairPreset, InputPreset(inputConfig));
    _gameComponets->CameraController->SetUpDefaultConfig();
    SetOnFoot(false);
}

void PlayerCharacterControll::LeaveSeat() {
    // On foot this has to stop here, or the steps below would remove the layout of a weapon in
    // hand.
    if (!VehiclePreset && !ChairPreset) return;
    // Ends the steering in OnFixedUpdate, which runs only while a vehicle is set.
    _vehicle = nullptr;
    _attackEnable = false;
    RemovePreset(EquipmentPreset);
    RemovePreset(VehiclePreset);
    RemovePreset(ChairPreset);
    _gameComponets->CameraController->SetUpDefaultConfig();
}

void PlayerCharacterControll::SetOnFoot(bool isOnFoot) const {
    _characterInteractionTrigger->Object().SetActive(isOnFoot);
    if (isOnFoot) {
        _aiEnemyTarget->StartCast();
    } else {
        _aiEnemyTarget->StopCast();
    }
}

void PlayerCharacterControll::OnRotate() const {
    // Any side other than Right counts as left.
    if (_puppetRotator->LookSide() == LookSide::Right) {
        _gameComponets->CameraController->RightOffset();
    } else {
        _gameComponets->CameraController->LeftOffset();
    }
}

}  // namespace tarvelo::sandbox
