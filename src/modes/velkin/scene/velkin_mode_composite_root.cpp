/*
 * Starts the scene in a fixed order once the shared composite master is available. Physics comes
 * first, then the level, then the HUD, because the HUD is built from what the level has produced:
 * its current level, its state changer and, if already spawned, the runner. The runner arrives
 * through a callback handed to the level, which stores it here and turns the camera to it.
 */
#include "modes/velkin/scene/velkin_mode_composite_root.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "modes/velkin/hud/hud_presenter.h"
#include "modes/velkin/levels/level.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/scene/cameras_handler.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/toolkit/scene_physics.h"

namespace tarvelo::velkin {

using namespace engine;

void VelkinModeCompositeRoot::Describe(Fields& fields) {
    fields.Required("levelPresenter", _levelPresenter);
    fields.Required("camerasHandler", _camerasHandler);
    fields.Required("hudPresenter", _hudPresenter);
    fields.Required("physics", _physics);
}

void VelkinModeCompositeRoot::OnCreate() {
    _compositeMaster = shell::CompositeMaster::InstanceOrBoot();
    // Without a master nothing below runs, since the level's services are taken from it by
    // dereference.
    if (!_compositeMaster) return;
    Physics().SetStepMode(StepMode::Automatic);
    _physics->Initialize();
    LevelInitialize();
    HUDInitialize();
}

void VelkinModeCompositeRoot::LevelInitialize() {
    const LevelComponents components{
        .Bar = _hudPresenter->Bar(),
        .PanelsHandler = _hudPresenter.Get(),
        .BulletClipView = _hudPresenter->BulletClipView(),
        .PlayerCameraHandler = _camerasHandler.Get(),
        .EventRewardHandler = &_compositeMaster->EventRewardHandler(),
        .SessionProgressService = &_compositeMaster->SessionProgressService(),
    };
    // The callback captures this component by raw pointer, so it must not be called after the
    // component is gone.
    _levelPresenter->Construct(components,
                               [this](PlayerCharacterPresenter& player) { OnPlayerSpawnedCallback(player); });
}

// Must follow LevelInitialize. The movement passed on is null if the spawn callback has not run by
// now, and it is not filled in later from here.
void VelkinModeCompositeRoot::HUDInitialize() {
    const Ref<LevelSpawner> spawner = _levelPresenter->LevelSpawner();
    _hudPresenter->Construct({
        .LevelInfo = spawner->CurrentLevel(),
        .StateChanger = _levelPresenter->StateChanger(),
        .PlayerMovement = _characterPresenter ? &_characterPresenter->Movement() : nullptr,
        .CompositeMaster = _compositeMaster,
    });
}

void VelkinModeCompositeRoot::OnPlayerSpawnedCallback(PlayerCharacterPresenter& player) {
    _characterPresenter = player;
    _camerasHandler->PlayerCamera()->Follow(player.Object());
}

}  // namespace tarvelo::velkin
