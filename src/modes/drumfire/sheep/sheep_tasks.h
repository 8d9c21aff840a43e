#pragma once

#include "engine/ai/task.h"
#include "engine/ai/task_ref.h"
#include "engine/core/layer_mask.h"

namespace tarvelo::drumfire {

class SheepPresenter;
class Tank;

/// What the tasks of a sheep's tree share: the sheep.
using SharedSheep = engine::Ref<SheepPresenter>;

template <class Base>
class SheepTask : public Base {
protected:
    SharedSheep SelfPresenter;

private:
    void OnCreate() override { SelfPresenter = this->template Self<SheepPresenter>(); }
};

/// Sets the walk: the designer's x, turned the other way two times in three.
class SetSheepMovement : public SheepTask<engine::Task> {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;

    engine::Vec2 _direction{1, 0};
};

/// Runs from the tank that `TankDetector` found, faster for a while.
class SetSheepRunaway : public SheepTask<engine::Task> {
public:
    engine::Vec2 Direction;

private:
    engine::TaskStatus OnUpdate() override;
};

/// The first tank within the sheep's reach, if any.
engine::Ref<Tank> FindTank(const SheepPresenter& sheep, engine::LayerMask mask);

/// Succeeds when a tank is near, and hands its way to the runaway.
class TankDetector : public SheepTask<engine::Conditional> {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;

    engine::TaskRef<SetSheepRunaway> _sheepRunaway;
    engine::LayerMask _mask;
};

/// Runs for as long as no tank is near; fails when one comes.
class AbortDetector : public SheepTask<engine::Conditional> {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;

    engine::LayerMask _mask;
};

}  // namespace tarvelo::drumfire
