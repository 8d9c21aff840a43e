#pragma once

#include "sandbox/characters/ai/get_nearby_target.h"
#include "sandbox/characters/toilets/toilet_actions.h"

namespace tarvelo::sandbox {

using ToiletCondition = GetNearbyTarget<PlonkoCharacterPresenter>;

/// Whether there is a target. It tells the toilet and its approach what it has found.
class GetToiletTarget : public ToiletCondition {
public:
    engine::TaskRef<SetToiletMovement> EnemyMovementInput;

    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;
};

/// Whether the target is nearer than `minDistance`, along the ground.
class GetMinDistanceToilet : public ToiletCondition {
public:
    float MinDistance = 0;

    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;
};

/// Whether the toilet is free to patrol. At either end it sends the patrol to the other.
class GetPatrolPointToilet : public ToiletCondition {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;

    engine::TaskRef<SetPatrolMovement> _setPatrolMovement;
};

/// Picks the next place to fight from, on the far side of a near target. It always succeeds.
class GetRangeDistanceToilet : public ToiletCondition {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;

    engine::TaskRef<MoveOptimalRange> _moveOptimalRange;
};

}  // namespace tarvelo::sandbox
