/*
 * Starts the scene from one place. OnCreate fetches the composite master, and only when there is
 * one does Construct join the input, factory, levels, HUD and player. Each step uses what earlier
 * steps prepared, so their order matters.
 */
#include "modes/tolvern/scene/composite_root_tolvern.h"

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "modes/tolvern/hud/tolvern_hud.h"
#include "modes/tolvern/levels/level_presenter.h"
#include "modes/tolvern/levels/levels_handler.h"
#include "modes/tolvern/player/player_presenter.h"
#include "shell/boot/composite_master.h"
#include "shell/input/input_root.h"
#include "shell/input/ray_caster.h"
#include "shell/layout/ratio_handler.h"

namespace tarvelo::tolvern {

using namespace engine;

// Defined here, where RayCaster is a complete type, because the unique_ptr member needs that to
// destroy it.
CompositeRootTolvern::CompositeRootTolvern() = default;
CompositeRootTolvern::~CompositeRootTolvern() = default;

void CompositeRootTolvern::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("inputRootComponent", _inputRootComponent);
    fields.Required("cameraShakeComponent", _cameraShakeComponent);
    fields.Required("tolvernHUD", _tolvernHUD);
    fields.Required("levelsHandler", _levelsHandler);
    fields.Required("factory", _factory);
    fields.Required("player", _player);
    fields.Required("ratioHandler", _ratioHandler);
}

// The turn from PlayerPresenter to IPlayer needs the full class, which the header only declares.
Ref<IPlayer> CompositeRootTolvern::Player() const { return _player; }

void CompositeRootTolvern::OnCreate() {
    _compositeMaster = shell::CompositeMaster::InstanceOrBoot();
    if (_compositeMaster) Construct();
    SetPhisycSettings();
}

void CompositeRootTolvern::Construct() {
    // Comes before the rest, since the player asks this root for InputRoot() during its own
    // Construct.
    _inputRoot = _inputRootComponent;
    _cameraShaker = _cameraShakeComponent;

    _rayCaster = std::make_unique<shell::RayCaster>(_camera);
    // The input root gets a plain pointer; this root remains the caster's owner.
    _inputRoot->Construct(_camera, nullptr, &*_rayCaster);
    _ratioHandler->Construct();
    // Fills the tables that Create searches, so it has to precede the levels, which receive the
    // factory.
    _factory.Construct();
    _levelsHandler->Construct(*this, *_tolvernHUD, _factory);
    _tolvernHUD->Construct(*_compositeMaster, _camera, *_player, *_inputRoot, _factory.MaxLevelsCount());
    // Last, because it takes the spawner from the levels and the ammo view and menu from the HUD.
    // The HUD is passed twice, once as the HUD and once as the game state.
    _player->Construct(*this, _tolvernHUD->AmmoView(), _levelsHandler->Spawn(), *_cameraShaker,
                       _tolvernHUD->ConsumeItemsMenu(), *_tolvernHUD, *_tolvernHUD);
}

void CompositeRootTolvern::SetPhisycSettings() { Physics().SetStepMode(StepMode::Automatic); }

}  // namespace tarvelo::tolvern
