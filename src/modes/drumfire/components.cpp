/*
 * Hands the registry the component and task types of this mode as template arguments. The headers
 * above supply the declarations that those arguments need, so a type added to a list needs its
 * header here too.
 */
#include "modes/drumfire/components.h"

#include "engine/content/component_registry.h"
#include "modes/drumfire/aiming/new_joystick.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/aiming/tank_barrel.h"
#include "modes/drumfire/camera/camera_noise_shake.h"
#include "modes/drumfire/enemies/boss_tank.h"
#include "modes/drumfire/enemies/tank_tasks.h"
#include "modes/drumfire/game/coroutine_provider.h"
#include "modes/drumfire/game/game.h"
#include "modes/drumfire/hud/hud.h"
#include "modes/drumfire/hud/panel.h"
#include "modes/drumfire/scene/drumfire_composite_root.h"
#include "modes/drumfire/scenery/environments_presenter.h"
#include "modes/drumfire/sheep/sheep_presenter.h"
#include "modes/drumfire/sheep/sheep_tasks.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/death.h"
#include "modes/drumfire/tanks/tank.h"
#include "modes/drumfire/tanks/tank_view.h"
#include "modes/drumfire/tanks/vehicle_animator.h"
#include "modes/drumfire/trajectory/trajectory_view.h"

namespace tarvelo::drumfire {

// Components go through Add and tasks through AddTasks; a new type belongs in the call that
// matches its kind.
void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<DrumfireCompositeRoot, Game, CoroutineProvider, CameraMovement, CameraNoiseShake, TestRestartButton>();
    // PlayerTank requires a PlayerTankUI as a field, so the two belong together here. Aim is
    // absent because it is no component: it is constructed around a barrel.
    registry.Add<Tank, TankView, TankPart, TankBarrel, PlayerTank, PlayerTankUI, NewJoystick>();
    registry.Add<VehicleNoAnimator, BossSkeletonAnimator, ToiletAnimator, ToiletVehicleAnimator>();
    registry.Add<Projectile, TombStoneProjectile, NoDigArea, Water>();
    registry.Add<TrajectoryView, TrajectoryViewCircle, TrajectoryAnimation>();
    // EnemyTank and BossTank are both named although one builds on the other, as a template
    // argument stands for that one type and not for its subclasses.
    registry.Add<EnemyTank, BossTank, BossTriggerZone, SheepPresenter, SheepView, SheepDestroyedPart, DestroyedPart>();
    registry.Add<EnvironmentsPresenter, LampPresenter, FieldRoller>();
    registry.Add<HUD, ResourceView, PointingArrow, ControlCanvas, EndGameUI, EndLevelUI, WinBossLevelUI>();
    // WaitForTurn here and WaitTurn in the next call are two distinct types, not a repeat.
    registry.AddTasks<WaitForTurn, GetClosestPlayer, WaitForGrounded, MoveToTarget, MoveAwayFromTarget, RandomMoving>();
    registry.AddTasks<AimAtTarget, ShootTarget, CheckDistance, RandomNode, WaitTurn, RandomTeleporting>();
    registry.AddTasks<SetSheepMovement, SetSheepRunaway, TankDetector, AbortDetector>();
}

}  // namespace tarvelo::drumfire
