#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "modes/pellix/obstacles/obstacle_service.h"

namespace tarvelo::pellix {

enum class MovingType { Cycle, PingPong };

/// What rides from point to point: the platform itself, with its collider.
class MovingPart : public engine::Component {
public:
    void SetPosition(engine::Vec2 position) const { Object().SetPosition(position); }
    void Translate(engine::Vec2 delta) const { Object().SetPosition(Object().Position() + delta); }
};
class MovingPoint : public engine::Component {};

/// Takes the `MovingPart` under it from one `MovingPoint` to the next, and rests at each.
class MovingPlatform : public ObstacleBase {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    engine::Routine Travel();
    void ChooseNextPoint();

    MovingType _type = MovingType::Cycle;
    float _speed = 1;
    float _delayOnPoint = 0;  // seconds of game time

    engine::Ref<MovingPart> _movingPart;
    std::vector<engine::Ref<MovingPoint>> _points;
    int _pointIndex = 0;
    int _addition = 1;
};

}  // namespace tarvelo::pellix
