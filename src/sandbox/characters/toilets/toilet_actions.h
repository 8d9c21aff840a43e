#pragma once

#include "engine/ai/standard_tasks.h"
#include "engine/ai/task_ref.h"
#include "sandbox/characters/toilets/plonko_character_presenter.h"

namespace tarvelo::sandbox {

/// Base of the actions of a toilet's tree.
class ToiletAction : public engine::Task {
protected:
    SharedToilet SelfPresenter;

private:
    void OnCreate() override { SelfPresenter = Self<PlonkoCharacterPresenter>(); }
};

/// Walks towards the target. Near it, it takes a step and fails, so that the attack is weighed before each further one.
class SetToiletMovement : public ToiletAction {
public:
    void SetTarget(SharedEnemyCharacter nearbyObject);

private:
    engine::TaskStatus OnUpdate() override;

    engine::Vec2 _movementPosition;
};

/// Strolls to `MovePosition`.
class SetPatrolMovement : public ToiletAction {
public:
    engine::Vec2 MovePosition;

    /// Along the ground, a point is reached from this near.
    static constexpr float ArrivalDistance = 0.5F;

private:
    engine::TaskStatus OnUpdate() override;
};

/// Dashes to a new place to fight from, or gives that up at an obstacle. Either way it is over its last hit.
class MoveOptimalRange : public ToiletAction {
public:
    void SetPosition(engine::Vec2 optimalPosition) { _optimalPosition = optimalPosition; }

private:
    engine::TaskStatus OnUpdate() override;

    engine::Vec2 _optimalPosition;
};

/// Attacks over and over. It succeeds once the toilet has been hit, and fails without a living target.
class SetToiletAttack : public ToiletAction {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;

    engine::TaskRef<engine::WaitTask> _wait;  // the one beside it, whose time it sets
    float _timeMultiplier = 1;
};

/// Ends a round of the fight in success, whether or not the toilet was hit.
class CheckHit : public ToiletAction {
private:
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};

}  // namespace tarvelo::sandbox
