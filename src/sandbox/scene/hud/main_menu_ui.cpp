/*
 * Connects the parts of the main menu to the shared services. `GameComponets` is both source and
 * destination: `Construct` takes services from it and writes the seven character controls into it
 * for others to find. The reward and surprise buttons are given callbacks, so coins are added and
 * surprises spawned later, when those buttons call back.
 */
#include "sandbox/scene/hud/main_menu_ui.h"

#include "engine/content/fields.h"
#include "sandbox/core/game_componets.h"
#include "sandbox/scene/rewards/fly_icons_fabric.h"
#include "sandbox/scene/spawning/surprise_spawner.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coins_service.h"
#include "shell/coins/coins_view.h"
#include "shell/scenes/load_scene_button.h"

namespace tarvelo::sandbox {

using namespace engine;

void MainMenuUI::Describe(Fields& fields) {
    fields.Required("characterControllsButtons", _characterControllsButtons);
    fields.Required("flyIconsFabric", _flyIconsFabric);
    fields.Required("timeMenu", _timeMenu);
    fields.Required("coinsView", _coinsView);
    fields.Required("loadSceneButton", _loadSceneButton);
    fields.Required("rewardButton", _rewardButton);
    fields.Required("surpriseButton", _surpriseButton);
}

// Dereferences `CompositeMaster`, `CoinsService`, `PhysicSimulator`, `PoolHub`, `CameraConverter`
// and `CoinsAnimator` of `gameComponets`, so these have to be set beforehand.
void MainMenuUI::Construct(GameComponets& gameComponets, ISurpriseSpawner& surpriseSpawner) {
    shell::CompositeMaster& master = *gameComponets.CompositeMaster;
    // A local `Ref`, so that the reward callback can hold a copy of it after this method has
    // returned.
    const Ref<shell::CoinsService> coins = gameComponets.CoinsService;

    PublishButtons(gameComponets);
    _coinsView->Construct(*coins);
    _timeMenu.Construct(*gameComponets.PhysicSimulator);
    _flyIconsFabric->Construct(*gameComponets.PoolHub, *gameComponets.CameraConverter);
    _loadSceneButton->Construct(master);
    // The callback reads `RewadValue` when it runs, not now, so the coins added follow the
    // button's value at that moment. It captures `this` and relies on the menu still being there.
    _rewardButton->Construct(master.AdsService(), master.RemoteConfigService(),
                             [this, coins] { coins->AddCoins(_rewardButton->RewadValue()); });
    // Captures a `Ref` to the spawner; capturing the parameter itself by value would ask for a
    // copy of the spawner object.
    _surpriseButton.Construct(master.AdsService(), [spawner = Ref(&surpriseSpawner)] { spawner->Spawn(); });
    // Takes its target from the coins view, so it stays after the construction of that view.
    gameComponets.CoinsAnimator->Construct(_coinsView->Target());
}

// Copies the references as they are now, so the fields have to be filled before, and code that
// takes a control from `gameComponets` has to run after. A control added to
// `CharacterControllsButtons` needs its own line here to be published.
void MainMenuUI::PublishButtons(GameComponets& gameComponets) const {
    gameComponets.ExitVehicleButton = _characterControllsButtons.ExitVehicleButton();
    gameComponets.ExitCharacterButton = _characterControllsButtons.ExitCharacterButton();
    gameComponets.JumpButton = _characterControllsButtons.JumpButton();
    gameComponets.DropWeaponButton = _characterControllsButtons.DropWeaponButton();
    gameComponets.VehicleRotationInput = _characterControllsButtons.VehicleRotationInput();
    gameComponets.FireButton = _characterControllsButtons.FireButton();
    gameComponets.TitanFireButton = _characterControllsButtons.TitanFireButton();
}

}  // namespace tarvelo::sandbox
