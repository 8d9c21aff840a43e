/*
 * Tasks that steer a sheep by writing its input, which the presenter turns into motion on its
 * physics steps. TankDetector stores the offset to the tank in SetSheepRunaway, so it has to
 * succeed first for the runaway's direction to be current.
 */
#include "modes/drumfire/sheep/sheep_tasks.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "modes/drumfire/sheep/sheep_presenter.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
constexpr std::size_t MaxColliders = 10;
}

void SetSheepMovement::Describe(Fields& fields) { fields.Optional("Direction", _direction); }

TaskStatus SetSheepMovement::OnUpdate() {
    const int draw = Random().Integer(-1, 2);
    // Draws of -1 and 0 turn x round and 1 keeps it; y stays as set.
    SelfPresenter->SheepInput().SetInput({_direction.X * (draw <= 0 ? -1.0F : 1.0F), _direction.Y});
    return TaskStatus::Success;
}

TaskStatus SetSheepRunaway::OnUpdate() {
    SelfPresenter->Movement().BoostSpeed(SelfPresenter->AnimationSpeedChanger());
    // Direction points at the tank, hence the minus: with the sheep at x = 3 and the tank at 5 it
    // is 2, and -2 is passed on.
    SelfPresenter->SheepInput().SetInput(-Direction);
    return TaskStatus::Success;
}

// Takes the first tank in the order of the query, not the nearest, and looks at no more than
// MaxColliders entries.
Ref<Tank> FindTank(const SheepPresenter& sheep, LayerMask mask) {
    const std::vector<Ref<Collider>> found =
        Physics().OverlapCircle(sheep.Object().Position(), sheep.DetectionRaius(), {mask});
    for (std::size_t i = 0; i < found.size() && i < MaxColliders; ++i) {
        if (!found[i]) continue;
        if (const Ref<Tank> tank = found[i]->Object().GetComponent<Tank>()) return tank;
    }
    return nullptr;
}

void TankDetector::Describe(Fields& fields) {
    fields.Required("SheepRunaway", _sheepRunaway);
    fields.Required("Mask", _mask);
}

TaskStatus TankDetector::OnUpdate() {
    const Ref<Tank> tank = FindTank(*SelfPresenter, _mask);
    if (!tank) return TaskStatus::Failure;
    _sheepRunaway->Direction = tank->Object().Position() - SelfPresenter->Object().Position();
    return TaskStatus::Success;
}

void AbortDetector::Describe(Fields& fields) { fields.Required("Mask", _mask); }

TaskStatus AbortDetector::OnUpdate() {
    // Running keeps the task active, so the search repeats on each update until a tank turns up.
    if (!FindTank(*SelfPresenter, _mask)) return TaskStatus::Running;
    LogInfo("Found on walk {}", SelfPresenter->Object().Name());
    return TaskStatus::Failure;
}

}  // namespace tarvelo::drumfire
