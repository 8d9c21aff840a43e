#pragma once

#include <optional>

#include "sandbox/characters/control/base_character_controll.h"
#include "sandbox/scene/controls/input_preset.h"
#include "sandbox/scene/library/base_data.h"

namespace tarvelo::engine {
class Joystick;
}

namespace tarvelo::sandbox {

class AIEnemyTarget;
class VehicleControllButtons;
class CharacterInteractionTrigger;
class GameComponets;
class Player;
class PuppetRotator;

/// Feeds a character from the joysticks, the buttons and the keyboard, and keeps the HUD and the camera in step with
/// what it holds and where it sits. One is made for each takeover.
class PlayerCharacterControll : public BaseCharacterControll {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(GameComponets& gameComponets);
    void Setup(engine::Ref<engine::GameObject> cameraFollowTarget, engine::Config<BaseInputConfig> inputConfig,
               engine::Ref<PuppetRotator> puppetRotator, engine::Ref<IInputListener> inputListener,
               engine::Ref<AIEnemyTarget> aiEnemyTarget, engine::Ref<CharacterInteractionTrigger> characterInteraction);

    engine::Ref<sandbox::Player> Player() const { return _player; }

    /// The HUD layouts it has registered. The character's is there all the time it is in control; at most one of
    /// the others goes with it, but a mounted weapon brings its own beside the vehicle's.
    std::optional<InputPreset> CharacterPreset;
    std::optional<InputPreset> VehiclePreset;
    std::optional<InputPreset> ChairPreset;
    std::optional<InputPreset> EquipmentPreset;

    void OnEnter() override;
    void OnExit() override;

protected:
    /// In each frame, until the level is won or lost.
    virtual void UpdateInput();
    virtual void ToggleAttack();

    /// Starts or stops the attack when `isHeld` changes.
    void HoldAttack(bool isHeld);

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    engine::Vec2 MovementInput() const;
    void LookWithWeapon(engine::Vec2 movement, engine::Vec2 aim) const;
    void BlockInput();
    void ReleaseInput();

    void AddPreset(std::optional<InputPreset>& slot, const InputPreset& preset) const;
    void RemovePreset(std::optional<InputPreset>& slot) const;
    void OnChangeWeapon(engine::Ref<PickableWeapon> weapon);
    void OnChangeVehicle(engine::Ref<IVehicle> vehicle);
    void OnChairSited(engine::Config<BaseInputConfig> inputConfig);
    void LeaveSeat();
    void SetOnFoot(bool isOnFoot) const;
    void OnRotate() const;

    engine::Ref<sandbox::Player> _player;

    engine::Ref<GameComponets> _gameComponets;
    engine::Ref<engine::GameObject> _cameraFollowTarget;
    engine::Config<BaseInputConfig> _baseInputConfig;
    engine::Ref<PuppetRotator> _puppetRotator;
    engine::Ref<AIEnemyTarget> _aiEnemyTarget;
    engine::Ref<CharacterInteractionTrigger> _characterInteractionTrigger;
    engine::Ref<engine::Joystick> _aimJoystick;
    engine::Ref<engine::Joystick> _movementJoystick;
    engine::Ref<VehicleControllButtons> _vehicleControllButtons;

    engine::Ref<IVehicle> _vehicle;
    ChooseType _weaponType = ChooseType::Unit;
    bool _attackEnable = false;
    bool _blockInput = false;
};

}  // namespace tarvelo::sandbox
