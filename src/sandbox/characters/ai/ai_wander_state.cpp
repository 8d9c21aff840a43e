/*
 * Drives a body back and forth by feeding a horizontal input to its listener. A stretch begins in
 * `GoToNextPoint`, which turns round and draws a target; `Walk` then pushes until the body
 * arrives, is stuck or meets an obstacle. The first two lead to a rest with a fading input, the
 * last to an immediate turn. The direction outlives a visit, so entering the state again also
 * turns the body round.
 */
#include "sandbox/characters/ai/ai_wander_state.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "sandbox/characters/input_listener.h"
#include "sandbox/core/layers.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float LeastProgress = 0.1F;      // between two stuck tests
constexpr float ObstacleTestInterval = 1;  // seconds
constexpr float CastLead = 1;              // how far ahead of the body the box starts
constexpr LayerMask Obstacles = LayerMask::Of({layers::Ground, layers::Hard, layers::Zombie, layers::Prop});

}  // namespace

void AIWanderConfig::Describe(Fields& fields) {
    fields.Required("walkDistance", WalkDistance);
    fields.Required("sleepTime", SleepTime);
    fields.Required("inputSpeed", InputSpeed);
    fields.Required("inputLimit", InputLimit);
    fields.Required("stopDistance", StopDistance);
    fields.Required("stuckTime", StuckTime);
    fields.Required("slowDownDuration", SlowDownDuration);
    fields.Optional("boxCastSize", BoxCastSize);
    fields.Optional("angle", Angle);
    fields.Optional("distance", Distance);
}

AIWanderState::AIWanderState(std::vector<Ref<Collider>> selfColliders, Ref<GameObject> body,
                             Ref<IInputListener> inputListener, Config<AIWanderConfig> config)
    : _selfColliders(std::move(selfColliders)), _body(body), _inputListener(inputListener), _config(config) {}

void AIWanderState::GoToNextPoint() {
    _isSleeping = false;
    _lastStuckTest = Time().Now();
    _lastX = _body->Position().X;
    // The direction starts at 1, so the first stretch goes left: from x 10 with a draw of 4, the
    // target is 6.
    _direction = -_direction;
    _targetX = _lastX + _direction * Random().Range(_config->WalkDistance.X, _config->WalkDistance.Y);
    // Without this reset, an input already at its limit would fail the test in `Walk` and go on
    // pushing the old way.
    _inputX = 0;
}

void AIWanderState::Tick() {
    if (!_isSleeping) {
        Walk();
    } else if (Time().Now() >= _wakeTime) {
        GoToNextPoint();
    }
}

void AIWanderState::Walk() {
    // The limit is tested before the step is added, so the input may end up to one step beyond it.
    if (std::abs(_inputX) < _config->InputLimit) _inputX += _config->InputSpeed * _direction * Time().Delta();
    _inputListener->InputMovement({_inputX, 0});

    if (FindsItselfStuck()) {
        FallAsleep();
    } else if (NoticesObstacle()) {
        _inputListener->InputMovement({});
        // Multiplying by the direction gives the distance still to go: walking left to 6, a body
        // at 8 has 2 left, and one at 5 has -1.
        GoToNextPoint();
    } else if ((_targetX - _body->Position().X) * _direction <= _config->StopDistance) {
        // Also when it has been thrown past the point.
        FallAsleep();
    }
}

bool AIWanderState::FindsItselfStuck() {
    if (Time().Now() - _lastStuckTest <= _config->StuckTime) return false;
    _lastStuckTest = Time().Now();
    const float x = _body->Position().X;
    // `_lastX` moves on with each test, so progress is measured from the previous test and not
    // from the start of the stretch.
    return std::abs(x - std::exchange(_lastX, x)) < LeastProgress;
}

bool AIWanderState::NoticesObstacle() {
    // The countdown runs only while walking and is not reset by a turn, so two casts are at least
    // a second apart.
    _untilObstacleTest -= Time().Delta();
    if (_untilObstacleTest > 0) return false;
    _untilObstacleTest = ObstacleTestInterval;

    const Vec2 ahead{_direction, 0};
    const std::vector<RayHit> hits =
        Physics().BoxCastAll(_body->Position() + ahead * CastLead, _config->BoxCastSize, _config->Angle, ahead,
                             _config->Distance, {Obstacles, Triggers::Skip});
    // The zombie's layer is among the obstacles, so its own colliders must not count.
    return std::ranges::any_of(
        hits, [this](const RayHit& hit) { return std::ranges::count(_selfColliders, hit.Collider) == 0; });
}

void AIWanderState::FallAsleep() {
    Tweens(this).Kill(_slowDown);
    _slowDown = Tweens(this).Between(_inputX, 0.0F, _config->SlowDownDuration, [this](float inputX) {
        _inputListener->InputMovement({inputX, 0});
    });
    _wakeTime = Time().Now() + Random().Range(_config->SleepTime.X, _config->SleepTime.Y);
    _isSleeping = true;
}

void AIWanderState::OnExit() {
    // A running fade would go on feeding input after the next state has taken over.
    Tweens(this).Kill(_slowDown);
    _inputListener->InputMovement({});
}

}  // namespace tarvelo::sandbox
