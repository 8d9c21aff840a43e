/*
 * Moves a platform between its points for as long as its coroutine runs. Initialize gathers the
 * part and the points, puts the part on the first one and starts Travel, which waits, picks the
 * next index and moves a little each frame until it arrives.
 */
#include "modes/pellix/obstacles/moving_platform.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float ArrivalDistance = 0.1F;

}  // namespace

void MovingPlatform::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Required("speed", _speed);
    fields.Optional("delayOnPoint", _delayOnPoint);
}

void MovingPlatform::Initialize() {
    _movingPart = Object().GetComponentInChildren<MovingPart>();
    _points = Object().GetComponentsInChildren<MovingPoint>();
    if (!_points.empty()) _movingPart->SetPosition(_points.front()->Object().Position());
    // With a single point the part just stays there; Travel needs a second one to head for.
    if (_points.size() > 1) StartCoroutine(Travel());
}

Routine MovingPlatform::Travel() {
    const GameObject& part = _movingPart->Object();
    while (true) {
        co_await Seconds(_delayOnPoint);
        ChooseNextPoint();
        const Vec2 target = _points[_pointIndex]->Object().Position();
        while ((target - part.Position()).Length() > ArrivalDistance) {
            // The step is speed times frame time and stops at the target instead of passing it.
            _movingPart->Translate(MoveTowards(part.Position(), target, _speed * Time().Delta()) - part.Position());
            co_await NextFrame();
        }
    }
}

// With three points, Cycle visits 0, 1, 2, 0, and PingPong visits 0, 1, 2, 1, 0. The step turns
// back to 1 at index 0, so the index never goes negative; the remainder only matters for the wrap
// of Cycle.
void MovingPlatform::ChooseNextPoint() {
    const int count = static_cast<int>(_points.size());
    if (_type == MovingType::PingPong && _pointIndex == count - 1) _addition = -1;
    if (_pointIndex == 0) _addition = 1;
    _pointIndex = (_pointIndex + _addition) % count;
}

}  // namespace tarvelo::pellix
