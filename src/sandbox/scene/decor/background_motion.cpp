/*
 * Moves three kinds of decoration in local coordinates. `BackgroundLoop` lays out its grid once
 * and then shifts every copy each frame, `MenuIdle` slides a single mask, and
 * `BackgroundAnimation` changes its scale from a coroutine. The two scrolling movements are scaled
 * by frame time, while the pulse advances by a fixed amount per step.
 */
#include "sandbox/scene/decor/background_motion.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// In units of the interface.
constexpr int PatternReach = 900;
constexpr int PatternStep = 300;
constexpr float PatternSpeed = 100;
constexpr float CrownTilt = 13;
constexpr float MarqueeSpeed = 300;
constexpr float MarqueeEnd = -3050;

constexpr float PulseInterval = 0.025F;

}  // namespace

void BackgroundLoop::Describe(Fields& fields) {
    fields.Required("crown", _crown);
    fields.Required("parent", _parent);
}

void BackgroundLoop::OnStart() {
    // Both bounds are included, so the grid has 7 columns and 7 rows, from -900 to 900 in steps of
    // 300, which makes 49 copies.
    for (int column = -PatternReach; column <= PatternReach; column += PatternStep) {
        for (int row = -PatternReach; row <= PatternReach; row += PatternStep) {
            // Shifts every other row by half a step. The remainder keeps the sign of `row`: row
            // 300 moves by 150, row -300 by -150, and row 600 stays in place.
            const int stagger = PatternStep / 2 * (row / PatternStep % 2);
            const Ref<GameObject> crown = _allCrowns.emplace_back(Instantiate(_crown, _parent));
            crown->SetLocalPosition({static_cast<float>(column + stagger), static_cast<float>(row)});
            crown->SetLocalAngle(CrownTilt);
        }
    }
}

void BackgroundLoop::OnUpdate() {
    for (const Ref<GameObject>& crown : _allCrowns) {
        Vec2 position = crown->LocalPosition();
        position.Y += PatternSpeed * Time().Delta();
        // Subtracts the full height of 1800 instead of setting -900, so that the overshoot is
        // kept: 905 becomes -895.
        if (position.Y > PatternReach) position.Y -= 2 * PatternReach;
        crown->SetLocalPosition(position);
    }
}

void BackgroundAnimation::Describe(Fields& fields) {
    fields.Required("startScale", _startScale);
    fields.Required("targetScale", _targetScale);
    fields.Required("speed", _speed);
}

Routine BackgroundAnimation::Pulse() {
    while (true) {
        // The wait comes first, so nothing changes in the first 0.025 seconds after enabling. The
        // loop has no end of its own; `OnDisable` stops it.
        co_await Seconds(PulseInterval);
        Step();
    }
}

void BackgroundAnimation::Step() {
    const Vec2 scale = Object().LocalScale();
    const bool isGrowing = _direction == Direction::Growing;
    // Only x is compared, though both axes change by the same amount. The limit may be passed by
    // less than one step, and turning takes a step of its own: from 1 to a target of 1.1 at speed
    // 0.04, the scale runs 1.04, 1.08, 1.12, and the next step only reverses.
    if (isGrowing ? scale.X < _targetScale : scale.X > _startScale) {
        const float change = isGrowing ? _speed : -_speed;
        Object().SetLocalScale(scale + Vec2{change, change});
    } else {
        _direction = isGrowing ? Direction::Shrinking : Direction::Growing;
    }
}

void MenuIdle::Describe(Fields& fields) { fields.Required("tarveloTextMask", _tarveloTextMask); }

void MenuIdle::OnCreate() { _tarveloTextMask->SetActive(true); }

void MenuIdle::OnUpdate() {
    const Vec2 position = _tarveloTextMask->LocalPosition() - Vec2{MarqueeSpeed * Time().Delta(), 0};
    // Past the end the mask jumps back to the local origin, y included. At 300 units a second, the
    // run from 0 to -3050 takes a little over ten seconds.
    _tarveloTextMask->SetLocalPosition(position.X < MarqueeEnd ? Vec2{} : position);
}

}  // namespace tarvelo::sandbox
