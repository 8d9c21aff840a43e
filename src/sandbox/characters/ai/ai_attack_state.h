#pragma once

#include "engine/content/config.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "sandbox/characters/ai/ai_state_machine.h"
#include "sandbox/characters/ai/target_config.h"
#include "sandbox/characters/look_side.h"

namespace tarvelo::sandbox {

class BaseCharacter;
class IInputListener;
class PickableWeapon;

struct AIAttackConfig {
    float AttackDistance = 0;
    float StopAttackOffset = 0;  // how much further the target must get before it is chased again
    float BackStepDistance = 0;
    float InputSpeed = 0;
    float InputLimit = 0;
    engine::Vec2 SwingAngle;  // the lowest that a blow may end, and the top of the swing
    float SwingSpeed = 0;     // degrees a second, upwards
    float PunchSpeed = 0;     // downwards

    void Describe(engine::Fields& fields);
};

/// Takes its weapon in hand and flails at the target, backing off from one that is too near.
/// The weapon bites from the moment a blow has come down until the arms are up again.
class AIAttackState : public AIState {
public:
    engine::Event<> OnPunch;

    AIAttackState(engine::Ref<engine::GameObject> body, engine::Ref<IInputListener> inputListener,
                  engine::Config<AIAttackConfig> config, engine::Ref<BaseCharacter> character,
                  engine::Ref<PickableWeapon> weapon, const TargetConfig& targetConfig);

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

private:
    enum class AttackState { None, Swing, Punch };

    engine::Vec2 TargetPosition() const;
    void FaceTarget();
    void StartSwing();
    void StartPunch();
    void Aim();
    void KeepDistance();

    engine::Ref<engine::GameObject> _body;
    engine::Ref<IInputListener> _inputListener;
    engine::Config<AIAttackConfig> _config;
    engine::Ref<BaseCharacter> _character;
    engine::Ref<PickableWeapon> _weapon;
    engine::Ref<const TargetConfig> _targetConfig;

    AttackState _attackState = AttackState::None;
    LookSide _side = LookSide::Right;
    float _currentAngle = 0;
    float _lowerAngle = 0;
    float _inputX = 0;
};

}  // namespace tarvelo::sandbox
