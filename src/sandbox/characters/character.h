#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/input_listener.h"
#include "sandbox/characters/states/limp_states.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Tween;
}

namespace tarvelo::sandbox {

class CharacterAnimator;
class CharacterInteractionTrigger;
class DestructionPartGenerator;
class ElectroDamager;
class HealthComponent;
class IControllInterlayer;
class PlayableCharacterMark;
class PuppetMaster2D;
class HandEquipmentState;
class PuppetBackpackState;
class PuppetChairState;
class PuppetDeathState;
class PuppetJumpState;
class PuppetMovementState;
class PuppetPressState;
class PuppetVehicleState;
class StaticEquipmentState;
class PuppetRotator;
class StandingSystem;
enum class DamageType;
enum class StandingState;

/// A person with a puppet for a body, where input, seats, weapons and death meet. One state says what it does with
/// its body, and another what it does with its hands. Death is final, though the corpse can be dragged.
class Character : public shell::CoroutineHost<BaseCharacter>, public IInputListener {
public:
    Character();
    ~Character() override;

    void Describe(engine::Fields& fields) override;

    using BaseCharacter::Construct;

    /// For the `CharacterPresenter`, after the entity's `Construct`.
    void Construct(engine::Ref<shell::CoinsService> coinsService, engine::Ref<IControllInterlayer> controllInterlayer,
                   std::vector<engine::Ref<engine::Collider>> colliders,
                   std::vector<engine::Ref<DestructionPartGenerator>> destructionPartGenerators,
                   engine::Ref<CameraConverter> cameraConverter);
    void Init() override;

    bool IsDead() const { return _isDead; }
    sandbox::LookSide LookSide() const;
    engine::Ref<PuppetMaster2D> PuppetMaster() const { return _puppetMaster; }

    /// Empty until it is constructed.
    engine::Ref<PuppetMovementState> MovementState() const;
    void SetBehaviourState(State& state) { _stateMachine.ChangeState(state); }

    // Input.

    engine::Event<BaseCharacter&>& OnDie() override { return BaseCharacter::OnDie(); }
    engine::Event<engine::Ref<sandbox::PickableWeapon>>& OnChangeWeapon() override { return _onChangeWeapon; }
    engine::Event<engine::Ref<IVehicle>>& OnChangeVehicle() override { return _onChangeVehicle; }
    engine::Event<engine::Config<BaseInputConfig>>& ChairSited() override { return _chairSited; }

    void SetUnderPlayerControll(bool value) override;
    void InputMovement(engine::Vec2 direction) override;
    void InputAim(engine::Vec2 direction) override;
    void LookAt(float lookSide) override;
    void MakeOneAttack() override;
    void StartAttack() override;
    void StopAttack() override;
    void DropWeapon() override { ThrowOutWeapon(); }
    void Jump() override;

    /// Only while it stands.
    void RotateInDirection(float value) override;
    bool CanInteract() const override;

    // Equipment.

    engine::Ref<sandbox::PickableWeapon> PickableWeapon() const override;

    /// Refused by the dead and the seated.
    void PickUpWeapon(sandbox::PickableWeapon& weapon) override;

    /// Gives up whatever the hands are busy with, a backpack too.
    void ThrowOutWeapon() override;

    /// From then on it can use no interaction area.
    void OnPutOnBackpack(SeatPlace& seatPlace);

    // Seats.

    void OnGetInSeatPlace(engine::Ref<IVehicle> vehicle, SeatPlace& seatPlace, sandbox::LookSide lookSide,
                          engine::Ref<StaticWeapon> staticWeapon, std::function<void()> onComplete) override;
    void OnGetOutSeatPlace() override;

    /// Leaves its seat, if it is in one.
    void OnStateAutoExit();

    /// One shock of the electric chair, and the end of its current. The dead feel neither.
    void TakeElectroDamaged(DamageType damageType, int damage);
    void StopAnyDamage(DamageType damageType);

    // Being handled.

    bool OnTryBeginDrag(engine::RigidBody& body) override;
    void OnDrop() override;

    /// Knocks it down for that many seconds, and takes it away from the player. A seat protects from this.
    void DisableStandingSystemTemporary(float duration);

    /// Takes all its health.
    void Kill() const;
    void OnDead() override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override { OnStateAutoExit(); }

    void BuildStates();
    bool IsWalking() const;
    void ReturnToRest();
    void OnStandingChanged(StandingState state);
    void EnterVehicle(engine::Ref<IVehicle> vehicle, SeatPlace& seatPlace, std::function<void()> onComplete);
    void OnOutVehicle() const;
    void AnnounceSeat() const;

    engine::Ref<HealthComponent> _healthComponent;
    engine::Ref<ElectroDamager> _electroDamager;
    engine::Ref<CharacterAnimator> _characterAnimator;
    engine::Ref<PuppetMaster2D> _puppetMaster;
    engine::Ref<StandingSystem> _standingSystem;
    engine::Ref<PuppetRotator> _puppetRotator;
    engine::Ref<PlayableCharacterMark> _characterMark;
    engine::Ref<CharacterInteractionTrigger> _interactionTrigger;
    engine::Ref<engine::HingeJoint> _abdomenJoint;
    engine::Ref<engine::FixedJoint> _fixedAbdomenJoint;
    engine::Config<BaseInputConfig> _chairConfig;
    engine::AudioClip _jumpAudio;
    DragData _drag;
    PuppetGrip _grip;

    engine::Ref<CameraConverter> _cameraConverter;
    engine::Ref<IControllInterlayer> _controllInterlayer;
    std::unique_ptr<PuppetMovementState> _movementState;
    std::unique_ptr<PuppetDeathState> _deadState;
    std::unique_ptr<PuppetVehicleState> _vehicleState;
    std::unique_ptr<PuppetChairState> _chairState;
    std::unique_ptr<PuppetPressState> _pressState;
    std::unique_ptr<PuppetBackpackState> _backpackState;
    std::unique_ptr<PuppetJumpState> _jumpState;
    std::unique_ptr<HandEquipmentState> _equipmentState;
    std::unique_ptr<StaticEquipmentState> _staticEquipmentState;
    std::unique_ptr<State> _dragState;
    bool _isDead = false;
    bool _onPlaced = false;
    engine::Ref<engine::Tween> _settling;
    engine::Ref<engine::TimedCall> _loosening;
    engine::Ref<engine::TimedCall> _regripping;
    engine::Event<engine::Ref<sandbox::PickableWeapon>> _onChangeWeapon;
    engine::Event<engine::Ref<IVehicle>> _onChangeVehicle;
    engine::Event<engine::Config<BaseInputConfig>> _chairSited;
};

}  // namespace tarvelo::sandbox
