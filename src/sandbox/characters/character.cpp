/*
 * Builds the body and hand states of a puppet character and passes control between them.
 * `Construct` stores the scene's services and calls `Init`, which creates the states and
 * subscribes to changes of stance, hits, broken joints and death. From then on each update goes to
 * the current body state and then to the current equipment state, and movement and aim are handed
 * to the same two. Jumps, drags, drops and death switch the body state, with `_isDead` and
 * `_onPlaced` deciding where it comes to rest and what must be left first.
 */
#include "sandbox/characters/character.h"

#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character_animator.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/characters/control/controll_interlayer.h"
#include "sandbox/characters/control/playable_character_mark.h"
#include "sandbox/characters/health/electro_damager.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/puppet_rotator.h"
#include "sandbox/characters/puppet/standing_system.h"
#include "sandbox/characters/states/equipment_states.h"
#include "sandbox/characters/states/limp_states.h"
#include "sandbox/characters/states/movement_states.h"
#include "sandbox/characters/states/seat_states.h"
#include "sandbox/items/weapons/weapon_handler.h"
#include "sandbox/scene/controls/input_preset.h"
#include "sandbox/scene/library/character_data.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float RegripTime = 3;  // game seconds after a drop until the back hand takes hold again

}  // namespace

Character::Character() = default;
Character::~Character() = default;

void Character::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    fields.Required("healthComponent", _healthComponent);
    fields.Required("characterAnimator", _characterAnimator);
    fields.Required("puppetMaster", _puppetMaster);
    fields.Required("standingSystem", _standingSystem);
    fields.Required("puppetRotator", _puppetRotator);
    // Not every character has these parts. The component references from here to `electroDamager`
    // may stay null, so they are tested wherever they are used.
    fields.Optional("characterMark", _characterMark);
    fields.Optional("interactionTrigger", _interactionTrigger);
    fields.Optional("abdomenJoint", _abdomenJoint);
    fields.Optional("fixedAbdomenJoint", _fixedAbdomenJoint);
    fields.Optional("electroDamager", _electroDamager);
    fields.Optional("chairConfig", _chairConfig);
    fields.Optional("jumpAudio", _jumpAudio);
    fields.Optional("grip", _grip);
    _drag.Describe(fields);
}

void Character::Construct(Ref<shell::CoinsService> coinsService, Ref<IControllInterlayer> controllInterlayer,
                          std::vector<Ref<Collider>> colliders,
                          std::vector<Ref<DestructionPartGenerator>> destructionPartGenerators,
                          Ref<CameraConverter> cameraConverter) {
    _coinsService = coinsService;
    _controllInterlayer = controllInterlayer;
    _colliders = std::move(colliders);
    _cameraConverter = cameraConverter;
    Init();
    // After `Init`, which finds the sprites.
    if (_electroDamager) _electroDamager->Construct(_spriteRenderers, std::move(destructionPartGenerators));
}

// Must run once only: it builds the states anew and adds the subscriptions again on each call.
void Character::Init() {
    BaseCharacter::Init();
    _puppetRotator->Init();
    BuildStates();

    _standingSystem->OnChangingState.Subscribe(this, &Character::OnStandingChanged);
    for (const Ref<CharacterBone>& bone : Bones()) {
        bone->OnHit.Subscribe(this, &Character::OnHit);
        // One torn joint is enough to kill. Several bones may break, and the health run out as
        // well, so `OnDead` has to bear repeated calls.
        bone->OnBroke.Subscribe(this, &Character::OnDead);
    }
    _healthComponent->OnDeath.Subscribe(this, &Character::OnDead);
}

void Character::BuildStates() {
    const PuppetRig rig{this, _puppetMaster, _standingSystem, _characterAnimator};
    const float speed = Data().Speed;
    const float seatDownDuration = SeatDownDuration();
    _movementState = std::make_unique<PuppetMovementState>(rig, _stateMachine, speed);
    _deadState = std::make_unique<PuppetDeathState>(rig.StandingSystem);
    _vehicleState = std::make_unique<PuppetVehicleState>(rig, seatDownDuration);
    _chairState = std::make_unique<PuppetChairState>(rig, seatDownDuration);
    _pressState = std::make_unique<PuppetPressState>(rig, seatDownDuration, *this);
    _backpackState = std::make_unique<PuppetBackpackState>(rig);
    // Takes the movement state by reference, so that one has to be built before it.
    _jumpState = std::make_unique<PuppetJumpState>(rig, _stateMachine, *_movementState, speed);
    _equipmentState = std::make_unique<HandEquipmentState>(WeaponHandler(), _puppetRotator);
    _staticEquipmentState = std::make_unique<StaticEquipmentState>();

    // The three seats share the exit button and the way out: when one ends by itself,
    // `OnStateAutoExit` frees the character, and does nothing if it is no longer seated.
    const std::array<PuppetSeatState*, 3> seats{_vehicleState.get(), _chairState.get(), _pressState.get()};
    for (PuppetSeatState* seat : seats) {
        // `GameComponets()` is dereferenced here, so the `Construct` that takes the components has
        // to come before the one that leads to `Init`.
        seat->Construct(GameComponets()->ExitVehicleButton);
        seat->AutoExit.Subscribe(this, &Character::OnStateAutoExit);
    }
    _stateMachine.InitializeControl(*_movementState);
}

void Character::OnUpdate() {
    if (const Ref<State> state = _stateMachine.State()) state->Update();
    // Asked for only after the body state has run, so equipment that was changed during that
    // update is already the one updated here.
    if (const Ref<EquipmentState> equipment = _stateMachine.EquipmentState()) equipment->Update();
}

void Character::OnFixedUpdate() {
    if (const Ref<State> state = _stateMachine.State()) state->PhysicsUpdate();
}

LookSide Character::LookSide() const { return _puppetRotator->LookSide(); }

Ref<PuppetMovementState> Character::MovementState() const { return _movementState ? _movementState.get() : nullptr; }

// Without the first test, a machine with no state would match a movement state that is not built
// yet, as two nulls compare equal.
bool Character::IsWalking() const { return _movementState && _stateMachine.State().Get() == _movementState.get(); }

bool Character::CanInteract() const { return _underPlayerControll && IsWalking(); }

// The way back from a drag or a seat. A corpse returns to the death state, so letting go of it
// does not make it walk.
void Character::ReturnToRest() {
    if (_isDead) {
        _stateMachine.ChangeState(*_deadState);
    } else {
        _stateMachine.ChangeState(*_movementState);
    }
}

void Character::SetUnderPlayerControll(bool value) {
    _underPlayerControll = value;
    if (value) {
        _standingSystem->LockActiveState();
        // A seat taken earlier is announced again, so that whoever listens when the player takes
        // over still learns of the vehicle or the chair's input config.
        if (_onPlaced) AnnounceSeat();
    } else {
        _standingSystem->UnlockActiveState();
    }
}

void Character::InputMovement(Vec2 direction) {
    if (const Ref<State> state = _stateMachine.State()) state->InputVelocity(direction);
}

void Character::InputAim(Vec2 direction) {
    if (const Ref<EquipmentState> equipment = _stateMachine.EquipmentState()) equipment->InputVelocity(direction);
}

void Character::RotateInDirection(float value) {
    if (_standingSystem->State() == StandingState::Active) _puppetRotator->CheckDirection(value);
}

void Character::Jump() {
    const StandingSystem& standing = *_standingSystem;
    // `IsWalking` wants the movement state to be the current one, which rules out jumping from a
    // seat, during a drag or when dead.
    if (!IsWalking() || standing.State() != StandingState::Active || standing.IsJump() || !standing.OnGround()) return;
    _stateMachine.ChangeState(*_jumpState);
    if (_audioSource) _audioSource->PlayOneShot(_jumpAudio);
}

bool Character::OnTryBeginDrag(RigidBody& body) {
    // The seat goes first. Leaving it returns the body to rest, which would end the drag state if
    // it came after the change below.
    OnStateAutoExit();
    auto drag =
        std::make_unique<MotionPuppetState>(_standingSystem, _puppetMaster, body, _cameraConverter, _drag, _grip);
    // The machine changes over before `_dragState` is replaced. If one drag follows another
    // without a drop, the old drag state is still the current one and must live until it has been
    // left.
    _stateMachine.ChangeState(*drag);
    _dragState = std::move(drag);
    // A drop at second 10 plans the regrip for second 13. If the body is grabbed again at 12, that
    // call would otherwise come in the middle of the new drag.
    CancelInvoke(_regripping);
    WeaponHandler()->OnDraged(false);
    return true;
}

void Character::OnDrop() {
    ReturnToRest();
    _regripping = Invoke(RegripTime, [this] { WeaponHandler()->OnDraged(true); });
}

void Character::OnStandingChanged(StandingState state) {
    // Other characters keep their weapon when they fall; only one under the player's control loses
    // it here.
    if (_underPlayerControll && state != StandingState::Active) ThrowOutWeapon();
}

void Character::DisableStandingSystemTemporary(float duration) {
    if (_onPlaced) return;
    if (_controllInterlayer) _controllInterlayer->StopControll();
    // Done here as well, because `OnStandingChanged` takes the weapon only from a character under
    // the player's control.
    ThrowOutWeapon();
    _standingSystem->Stun(duration);
}

void Character::Kill() const { _healthComponent->DieImmediate(); }

void Character::OnDead() {
    // The flag is set before anything else. Repeated calls end here, and a seated character that
    // gets out on the next line is sent by `ReturnToRest` to the death state instead of the
    // movement state.
    if (std::exchange(_isDead, true)) return;
    OnStateAutoExit();
    // Needed for a character that had no seat to leave, since nothing has changed its state yet.
    _stateMachine.ChangeState(*_deadState);
    if (_characterMark) _characterMark->Object().SetActive(false);
    BaseCharacter::OnDead();
}

}  // namespace tarvelo::sandbox
