/*
 * Makes the toilets' components and behaviour tree tasks known to the registry, in a single call.
 * Components go in through Add and tasks through AddTasks, so a new class has to join the list of
 * its own kind.
 */
#include "sandbox/characters/toilets/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/characters/toilets/eye_laser.h"
#include "sandbox/characters/toilets/flamethrower.h"
#include "sandbox/characters/toilets/missile.h"
#include "sandbox/characters/toilets/rocket_launcher.h"
#include "sandbox/characters/toilets/toilet_conditions.h"
#include "sandbox/characters/toilets/toilet_hit_view.h"

namespace tarvelo::sandbox {

void RegisterToiletComponents(engine::ComponentRegistry& registry) {
    registry.Add<EmptyToilet, PlonkoCharacterPresenter, ToiletHitView>();
    registry.Add<EyeLaser, Flamethrower, Missile, RocketLauncher>();
    registry.AddTasks<GetMinDistanceToilet, GetPatrolPointToilet, GetRangeDistanceToilet, GetToiletTarget>();
    // ToiletAction is not listed, as it only serves these as a base.
    registry.AddTasks<CheckHit, MoveOptimalRange, SetPatrolMovement, SetToiletAttack, SetToiletMovement>();
}

}  // namespace tarvelo::sandbox
