/*
 * Puts a character into a seat, lets it out again, and deals with what a seat brings: vehicle,
 * fixed weapon, electric shocks and backpack. Entering leaves any earlier seat, empties the hands,
 * chooses a body state by the kind of seat and announces it. `_onPlaced` is true from the end of
 * entering until the start of leaving. A vehicle also welds the waist after a delay, and leaving
 * cancels that and plans the loosening, so the two delayed calls must not outlive the ride they
 * belong to.
 */
#include "engine/animation/tweens.h"
#include "engine/physics/joint.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/characters/health/electro_damager.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/puppet_rotator.h"
#include "sandbox/characters/seat_place.h"
#include "sandbox/characters/states/equipment_states.h"
#include "sandbox/characters/states/limp_states.h"
#include "sandbox/characters/states/movement_states.h"
#include "sandbox/characters/states/seat_states.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float SettleTime = 1;  // real seconds until a rider's waist is welded
// The two delays run on different clocks. With the game at half speed, loosening takes 2 real
// seconds and settling 1, so a call left from the last ride could undo the new weld.
// `EnterVehicle` therefore cancels it.
constexpr float LoosenTime = 1;  // game seconds until it bends again

}  // namespace

void Character::OnGetInSeatPlace(Ref<IVehicle> vehicle, SeatPlace& seatPlace, sandbox::LookSide lookSide,
                                 Ref<StaticWeapon> staticWeapon, std::function<void()> onComplete) {
    if (_isDead) return;
    OnStateAutoExit();
    ThrowOutWeapon();
    // The base gets no callback, as `onComplete` is kept for `EnterVehicle`, which runs it when
    // the rider has settled.
    BaseCharacter::OnGetInSeatPlace(vehicle, seatPlace, lookSide, staticWeapon, nullptr);
    _puppetRotator->Rotate(lookSide);

    if (seatPlace.Kind() == SeatKind::Vehicle) {
        EnterVehicle(vehicle, seatPlace, std::move(onComplete));
    } else {
        const bool isChair = seatPlace.Kind() == SeatKind::Chair;
        PuppetSeatState& state = isChair ? static_cast<PuppetSeatState&>(*_chairState) : *_pressState;
        // The state is told its seat before it becomes the current one.
        state.Initialize(seatPlace);
        _stateMachine.ChangeState(state);
    }
    // Only after the change of state, since `AnnounceSeat` looks at the current state to choose
    // its event.
    AnnounceSeat();
    if (staticWeapon) {
        _stateMachine.ChangeEquipmentState(*_staticEquipmentState);
        _staticEquipmentState->SetupStaticWeapon(staticWeapon);
    }
    // From here on `OnStateAutoExit` has a seat to leave, and the character cannot be stunned.
    _onPlaced = true;
}

void Character::EnterVehicle(Ref<IVehicle> vehicle, SeatPlace& seatPlace, std::function<void()> onComplete) {
    // A waist that is still welded from the last ride could not take up the new pose.
    CancelInvoke(_loosening);
    OnOutVehicle();

    _vehicleState->Initialize(vehicle, seatPlace);
    _stateMachine.ChangeState(*_vehicleState);

    _settling = Tweens().DelayedCall(SettleTime, [this, onComplete = std::move(onComplete)] {
        if (_abdomenJoint && _fixedAbdomenJoint) _fixedAbdomenJoint->SetEnabled(true);
        // Runs even if the character lacks the joints to weld.
        if (onComplete) onComplete();
    });
}

void Character::AnnounceSeat() const {
    if (_stateMachine.State().Get() == _vehicleState.get()) {
        _onChangeVehicle(_vehicleState->Vehicle());
    } else {
        // Any seat that is not a vehicle ends up here, so the press sends the chair's config too.
        _chairSited(_chairConfig);
    }
}

void Character::OnGetOutSeatPlace() {
    // First, as the seat's owner may answer by asking its rider to leave.
    _onPlaced = false;
    BaseCharacter::OnGetOutSeatPlace();

    // A rider who leaves before settling must not be welded afterwards.
    Tweens().Kill(_settling);
    CancelInvoke(_loosening);
    _loosening = Invoke(LoosenTime, [this] { OnOutVehicle(); });

    // Also reached from `OnDead`, where `_isDead` is already set and the death state is chosen.
    ReturnToRest();
    // Only the seat's own weapon is given up; any other equipment state stays.
    if (_stateMachine.EquipmentState().Get() == _staticEquipmentState.get())
        _stateMachine.ChangeEquipmentState(nullptr);
    // Null means no vehicle, and is sent on leaving a chair or press as well.
    _onChangeVehicle(nullptr);
}

void Character::OnStateAutoExit() {
    if (_onPlaced) OnGetOutSeatPlace();
}

// Can be called when nothing is welded, as `EnterVehicle` does before each ride.
void Character::OnOutVehicle() const {
    if (_abdomenJoint) _abdomenJoint->SetEnabled(true);
    if (_fixedAbdomenJoint) _fixedAbdomenJoint->SetEnabled(false);
}

void Character::TakeElectroDamaged(DamageType damageType, int damage) {
    if (damageType != DamageType::ElectroChair || _isDead) return;
    // Shocks may follow one another; only the first of a series starts the chair state's damage.
    if (!_chairState->IsDamageOn()) _chairState->OnDamageStart();
    if (_electroDamager) _electroDamager->OnElectroDamaged(damage);
}

void Character::StopAnyDamage(DamageType damageType) {
    if (damageType != DamageType::ElectroChair || _isDead) return;
    _chairState->OnDamageStoped();
    if (_electroDamager) _electroDamager->OnDamageStoped();
}

void Character::OnPutOnBackpack(SeatPlace& seatPlace) {
    ThrowOutWeapon();
    if (_interactionTrigger) _interactionTrigger->RemoveSensor();
    _puppetMaster->SwitchToNoramlPin();
    // A place of another kind is passed on as null.
    _backpackState->Initialize(seatPlace.Kind() == SeatKind::Backpack ? &seatPlace : nullptr);
    // The backpack takes the equipment slot, so the body state is left as it is.
    _stateMachine.ChangeEquipmentState(*_backpackState);
}

}  // namespace tarvelo::sandbox
