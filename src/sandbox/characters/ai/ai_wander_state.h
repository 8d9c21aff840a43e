#pragma once

#include <vector>

#include "engine/content/config.h"
#include "engine/core/math.h"
#include "sandbox/characters/ai/ai_state_machine.h"

namespace tarvelo::engine {
class Collider;
class Fields;
class GameObject;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class IInputListener;

struct AIWanderConfig {
    engine::Vec2 WalkDistance;  // the shortest and the longest
    engine::Vec2 SleepTime;
    float InputSpeed = 0;  // how far it pushes the stick in a second
    float InputLimit = 0;
    float StopDistance = 0;
    float StuckTime = 0;
    float SlowDownDuration = 0;

    // The box with which it feels for obstacles.
    engine::Vec2 BoxCastSize{1, 1};
    float Angle = 0;
    float Distance = 1;

    void Describe(engine::Fields& fields);
};

/// Walks to and fro, to the left first. It rests after each stretch and when it is stuck, and turns at obstacles.
class AIWanderState : public AIState {
public:
    AIWanderState(std::vector<engine::Ref<engine::Collider>> selfColliders, engine::Ref<engine::GameObject> body,
                  engine::Ref<IInputListener> inputListener, engine::Config<AIWanderConfig> config);

    void OnEnter() override { GoToNextPoint(); }
    void Tick() override;
    void OnExit() override;

private:
    void GoToNextPoint();
    void Walk();
    void FallAsleep();
    bool FindsItselfStuck();
    bool NoticesObstacle();

    std::vector<engine::Ref<engine::Collider>> _selfColliders;
    engine::Ref<engine::GameObject> _body;
    engine::Ref<IInputListener> _inputListener;
    engine::Config<AIWanderConfig> _config;

    float _direction = 1;
    float _targetX = 0;
    float _inputX = 0;
    double _lastStuckTest = 0;
    float _lastX = 0;
    float _untilObstacleTest = 0;
    bool _isSleeping = false;
    double _wakeTime = 0;
    engine::Ref<engine::Tween> _slowDown;
};

}  // namespace tarvelo::sandbox
