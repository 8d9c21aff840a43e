#pragma once

#include <string>

#include "modes/drumfire/aiming/input.h"
#include "modes/drumfire/levels/rectangle_area.h"
#include "modes/drumfire/scene/fraction.h"

namespace tarvelo::drumfire {

class IEntityContaier;
class PlayerTank;
class SkinSetter;
class Tank;

/// The computer's tank. Its behaviour tree drives it, aims straight at the player with a lift that grows with the
/// distance, and fires.
class EnemyTank : public FractionEntity {
public:
    static constexpr int WiggleSegments = 3;
    static constexpr float AimTime = 0.7F;    // seconds
    static constexpr float AimSettle = 0.5F;  // seconds after the aim
    static constexpr float PointBlank = 15;   // units within which it aims straight at the target
    static constexpr float FullLiftAt = 22;   // units
    static constexpr float Lift = 10;         // degrees at full lift
    static constexpr float Error = 5;         // degrees, either way, at full lift
    static constexpr float NearPower = 10;
    static constexpr float FarFrom = 25;      // units from which the power grows with the distance
    static constexpr float FullPowerAt = 50;  // units
    static constexpr float FullPower = 20;

    void Describe(engine::Fields& fields) override;

    void Construct(IEntityContaier& container, const RectangleArea& playerArea, const std::string& skinName);

    engine::Ref<PlayerTank> GetTarget();
    float GetDistanceToTarget() const;
    void Stop();
    bool Move(engine::Vec2 direction, float stopDistance);
    bool MoveToTarget(float stopDistance);
    bool MoveAwayFromTarget(float stopDistance);
    engine::Ref<engine::Coroutine> MoveRandom();
    engine::Ref<engine::Coroutine> AimAtTarget();
    engine::Routine RandomMoving(int segments);
    engine::Routine Aiming();
    void Shoot();

    drumfire::Tank& Tank() const { return *_tank; }
    /// The barrel's angle test: true when it would leave the allowed rolls.
    bool IsExceedAimAngle() const;

private:
    engine::Ref<engine::GameObject> _aimingPoint;
    engine::Ref<engine::GameObject> _skeletonAnimation;
    engine::Ref<drumfire::Tank> _tank;
    IEntityContaier* _entityContaier = nullptr;
    engine::Ref<PlayerTank> _target;
    BotInput _moveInput;
    BotInput _aimInput;
};

}  // namespace tarvelo::drumfire
