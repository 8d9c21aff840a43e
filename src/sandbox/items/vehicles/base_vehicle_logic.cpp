/*
 * Runs a vehicle's seats, engine, sounds, mounted weapon, dragging and wrecking. SeatCharacter
 * puts someone in and, for the driver's seat, starts the engine through delayed calls; the seat's
 * removal event comes back to OnRemoveCharacter, which stops it. One state machine holds the idle,
 * moving or carried state. Construct must come before all of this, since it builds those states
 * and subscribes to the seats.
 */
#include "sandbox/items/vehicles/base_vehicle_logic.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/ai/ai_enemy_target.h"
#include "sandbox/characters/character.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/items/guns/range_static_weapon.h"
#include "sandbox/items/seats/door_blocker.h"
#include "sandbox/items/sound/sound_config.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/controls/input_preset.h"
#include "sandbox/scene/spawning/pool.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// Of the time it takes to sit down, so that the driver is strapped in before the wheels turn.
constexpr float DriveOffAfter = 1.2F;

}  // namespace

void BaseVehicleLogic::Describe(Fields& fields) {
    fields.Optional("lookSide", _lookSide);
    fields.Required("speed", _speed);
    fields.Required("acceleration", _acceleration);
    fields.Required("inputConfig", _inputConfig);
    fields.Required("cameraConfig", _cameraConfig);
    fields.Required("startCarSound", _startCarSound);
    fields.Required("stopCarSound", _stopCarSound);
    fields.Required("driveCarSound", _driveCarSound);
    fields.Required("audioSource", _audioSource);
    fields.Required("rigidBody2D", _rigidBody2D);
    fields.Required("wheels", _wheels);
    fields.Required("seatPlaces", _seatPlaces);
    fields.Required("vehicleTriggerHolder", _vehicleTriggerHolder);
    fields.Optional("aiEnemyTarget", _aiEnemyTarget);
    fields.Optional("staticWeapon", _staticWeapon);
    fields.Optional("bonnet", _bonnet);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
    _drag.Describe(fields);
}

void BaseVehicleLogic::Construct(sandbox::GameComponets& gameComponets) {
    // Read before the base call, which sets the components. A second Construct must not run Init
    // again, or the seats would be subscribed to twice and the states that the machine points to
    // would be rebuilt under it.
    const bool isFirst = !GameComponets();
    TarveloEntity::Construct(gameComponets);
    if (isFirst) Init();
}

void BaseVehicleLogic::Init() {
    shell::SetupOwnCollidersIgnor().SetIgnoreOwnCollisions(Object().GetComponentsInChildren<Collider>(), true);
    BaseButton::ConstructAll(Object(), *GameComponets()->AudioSystem);
    if (_aiEnemyTarget) _aiEnemyTarget->Construct(GameComponets()->AIEnemyHasher);
    if (_staticWeapon) MountWeapon();

    _idleState.emplace(_wheels, _acceleration);
    _moveState.emplace(_wheels, _speed, _acceleration);
    _carriedState.emplace(_rigidBody2D, GameComponets()->CameraConverter, _drag);
    _stateMachine.Initialize(*_idleState);
    for (const Ref<CharacterSeat>& seat : _seatPlaces) {
        seat->OnRemoveCharacter.Subscribe(this, &BaseVehicleLogic::OnRemoveCharacter);
    }
}

void BaseVehicleLogic::MountWeapon() {
    _staticWeapon->Construct(*GameComponets());
    _staticWeapon->Init();
    if (const auto gun = _staticWeapon.As<RangeStaticWeapon>())
        gun->Fired.Subscribe(this, &BaseVehicleLogic::SpareFrom);
}

void BaseVehicleLogic::SpareFrom(Bullet& bullet) const {
    // Gathered anew for each bullet, as people get in and out between shots.
    bullet.Spare(Object().GetComponentsInChildren<Collider>());
    for (const Ref<CharacterSeat>& seat : _seatPlaces) {
        if (seat->IsBusy()) bullet.Spare(seat->CurrentCharacter()->Colliders());
    }
}

bool BaseVehicleLogic::HaveFreePlace() const {
    return std::ranges::any_of(_seatPlaces, [](const Ref<CharacterSeat>& seat) { return !seat->IsBusy(); });
}

void BaseVehicleLogic::SeatCharacter(Character& character, CharacterSeat& seat) {
    character.OnGetInSeatPlace(this, seat, _lookSide, _staticWeapon, nullptr);
    // The engine depends on the driver's seat alone; passengers come and go without touching it.
    if (seat.DriverSeat()) StartEngine(character.SeatDownDuration());
    if (_aiEnemyTarget) _aiEnemyTarget->StartCast();
    OnEnter();
}

void BaseVehicleLogic::StartEngine(float seatDownDuration) {
    // A driver who takes 0.5 to sit down gets moving wheels at 0.6. Both delayed calls are kept,
    // so that StopEngine can cancel them.
    _carMoveState =
        Tweens().DelayedCall(seatDownDuration * DriveOffAfter, [this] { _stateMachine.ChangeState(*_moveState); });
    _startCarSound->Execute(*_audioSource);
    // The length is that of the clip that Execute has just drawn into the source, so this must
    // come after it.
    _carSound = Tweens().DelayedCall(_audioSource->Clip().Length(), [this] { _driveCarSound->Execute(*_audioSource); });
}

void BaseVehicleLogic::StopEngine() {
    _stateMachine.ChangeState(*_idleState);
    // If the driver gets out early, these calls would otherwise still set the vehicle moving and
    // start its driving sound with no one at the wheel.
    Tweens().Kill(_carMoveState);
    Tweens().Kill(_carSound);
    _stopCarSound->Execute(*_audioSource);
}

void BaseVehicleLogic::RemoveCharacter() const {
    // The seats are just asked here; the engine stops when the driver's seat reports the removal.
    // Empty seats ignore the request.
    for (const Ref<CharacterSeat>& seat : _seatPlaces) seat->Vacate();
}

void BaseVehicleLogic::OnRemoveCharacter(CharacterSeat& seat) {
    if (seat.DriverSeat()) StopEngine();
    if (_aiEnemyTarget) _aiEnemyTarget->StopCast();
    OnExit();
}

void BaseVehicleLogic::OnDestructed() {
    // TryBeginDrag refuses from here on.
    _hasDestructed = true;
    _vehicleTriggerHolder->Object().SetActive(false);
    for (const Ref<CharacterSeat>& seat : _seatPlaces) {
        if (seat->IsBusy()) seat->CurrentCharacter()->Kill();
    }

    // A wreck has no wheels left to turn, and does not follow a finger that still holds it.
    SetEnabled(false);
    // A vehicle that was never constructed has no bus to tell, and one that the pool holds is not
    // reported as destroyed.
    if (GameComponets() && !GameComponets()->Pool->Holds(Object())) GameComponets()->SignalBus->OnCarDestroyed();
}

bool BaseVehicleLogic::TryBeginDrag(Vec2 /*clickPoint*/) {
    // Init builds the carried state, so a vehicle that is not yet constructed refuses as well.
    if (!_carriedState || _hasDestructed) return false;
    _stateMachine.ChangeState(*_carriedState);
    return true;
}

}  // namespace tarvelo::sandbox
