/*
 * Drives the fight through the input listener: each tick it faces the target, moves the aim and
 * backs away if too close. The aim swings up and punches down in a loop, with _attackState and
 * _currentAngle carrying it from tick to tick. Entering shows the weapon and starts a swing;
 * leaving throws the weapon out and hides it.
 */
#include "sandbox/characters/ai/ai_attack_state.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/input_listener.h"
#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// As seen from the world's origin, which for two neighbours on the map is a few degrees.
float AngleBetween(Vec2 a, Vec2 b) { return std::abs(Vec2{Dot(a, b), Cross(a, b)}.Angle()); }

}  // namespace

void AIAttackConfig::Describe(Fields& fields) {
    fields.Required("attackDistance", AttackDistance);
    fields.Required("stopAttackOffset", StopAttackOffset);
    fields.Required("backStepDistance", BackStepDistance);
    fields.Required("inputSpeed", InputSpeed);
    fields.Required("inputLimit", InputLimit);
    fields.Required("swingAngle", SwingAngle);
    fields.Required("swingSpeed", SwingSpeed);
    fields.Required("punchSpeed", PunchSpeed);
}

AIAttackState::AIAttackState(Ref<GameObject> body, Ref<IInputListener> inputListener, Config<AIAttackConfig> config,
                             Ref<BaseCharacter> character, Ref<PickableWeapon> weapon, const TargetConfig& targetConfig)
    : _body(body),
      _inputListener(inputListener),
      _config(config),
      _character(character),
      _weapon(weapon),
      _targetConfig(targetConfig) {}

Vec2 AIAttackState::TargetPosition() const { return _targetConfig->TargetTransform->Position(); }

void AIAttackState::OnEnter() {
    _lowerAngle = 0;
    _weapon->Object().SetActive(true);
    FaceTarget();
    StartSwing();
}

void AIAttackState::Tick() {
    // Facing comes first, because the aim and the back step both use _side.
    FaceTarget();
    Aim();
    KeepDistance();
}

void AIAttackState::OnExit() {
    _character->ThrowOutWeapon();
    _weapon->Object().SetActive(false);
    _attackState = AttackState::None;
}

// Asked for all the time, since one that has been knocked down cannot turn.
void AIAttackState::FaceTarget() {
    _side = TargetPosition().X > _body->Position().X ? LookSide::Right : LookSide::Left;
    _inputListener->LookAt(static_cast<float>(_side));
}

void AIAttackState::StartSwing() {
    // A blast knocks it out of the hands.
    if (!_weapon->IsPicked()) _character->PickUpWeapon(*_weapon);
    _attackState = AttackState::Swing;
    _currentAngle = _lowerAngle;
    _inputListener->StartAttack();
}

void AIAttackState::StartPunch() {
    _attackState = AttackState::Punch;
    _currentAngle = _config->SwingAngle.Y;
    // The next low point is drawn here, before the arm comes down, since it ends this punch and
    // starts the following swing.
    _lowerAngle = Random().Range(_config->SwingAngle.X, 0);
    _inputListener->StopAttack();
    OnPunch();
}

// With SwingAngle (-40, 80), SwingSpeed 160 and PunchSpeed 400, the first swing goes from 0 to 80
// in half a second; if -20 is then drawn, the punch covers 100 degrees in a quarter. Each turn
// sets the angle exactly to its end point, so the overshoot of a long frame is not carried over.
void AIAttackState::Aim() {
    if (_attackState == AttackState::Swing) {
        _currentAngle += _config->SwingSpeed * Time().Delta();
        if (_currentAngle >= _config->SwingAngle.Y) StartPunch();
    } else {
        _currentAngle -= _config->PunchSpeed * Time().Delta();
        if (_currentAngle <= _lowerAngle) StartSwing();
    }
    const Vec2 aim = Vec2::FromAngle(_currentAngle + AngleBetween(_body->Position(), TargetPosition()));
    // Angles are reckoned as if facing right; multiplying x by the side mirrors them for the left.
    _inputListener->InputAim({aim.X * static_cast<float>(_side), aim.Y});
}

void AIAttackState::KeepDistance() {
    // Only the horizontal gap counts, so a target straight overhead is too near as well.
    if (std::abs(TargetPosition().X - _body->Position().X) >= _config->BackStepDistance) {
        return _inputListener->InputMovement({});
    }
    const float away = -static_cast<float>(_side);
    _inputX = MoveTowards(_inputX, away * _config->InputLimit, _config->InputSpeed * Time().Delta());
    _inputListener->InputMovement({_inputX, 0});
}

}  // namespace tarvelo::sandbox
