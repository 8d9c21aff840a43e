/*
 * Hands scene services to the components inside a freshly loaded location. The loader's
 * `OnLevelLoaded` triggers `Wire`, which searches the location by component type and calls
 * `Construct` on what it finds. A type that is absent is skipped, so the same pass serves
 * locations of different kinds. A new kind of component that needs services gets its line in one
 * of the four groups.
 */
#include "sandbox/scene/levels/level_wiring.h"

#include "sandbox/core/game_componets.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/collectables/initialize_collectables.h"
#include "sandbox/scene/collectables/tarvelo_colletables.h"
#include "sandbox/scene/debug/cheats.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/levels/reloader.h"
#include "sandbox/scene/menu/location_card_spawner.h"
#include "sandbox/scene/puzzles/level_reward_conditions.h"
#include "sandbox/scene/puzzles/puzzle_level_lose_ui.h"
#include "sandbox/scene/rewards/user_profile_ui.h"
#include "sandbox/scene/rules/check_point.h"
#include "sandbox/scene/rules/end_triggers.h"
#include "sandbox/scene/settings/setting_window.h"
#include "shell/boot/composite_master.h"
#include "shell/scenes/load_scene_button.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// `T` is named by the caller and the collaborators are deduced; they may be none, as for
// `SettingWindow`. Inactive objects are included, so a part that is switched on later has already
// been constructed.
template <class T, class... Collaborators>
void ConstructEach(const GameObject& location, Collaborators&... collaborators) {
    for (const Ref<T>& part : location.GetComponentsInChildren<T>(Inactive::Include)) part->Construct(collaborators...);
}

}  // namespace

LevelWiring::LevelWiring(LevelServices services) : _services(std::move(services)) {
    // Uses the member, because the parameter has been moved from. This object has to exist before
    // the first location loads, or that location's event passes unheard.
    _services.Loader->OnLevelLoaded.Subscribe(this, &LevelWiring::Wire);
}

void LevelWiring::Wire() const {
    // The loader replaces its current location before raising the event, so this is the new one
    // and not the one being destroyed.
    const GameObject& location = *_services.Loader->CurrentLocation();
    WireRules(location);
    WirePuzzle(location);
    WireCollectables(location);
    WireInterface(location);
}

void LevelWiring::WireRules(const GameObject& location) const {
    // The rules share one bus, so a signal raised by one can reach listeners elsewhere in the
    // scene.
    SignalBus& signalBus = *_services.Components->SignalBus;
    ConstructEach<CheckPoint>(location, signalBus);
    ConstructEach<WinOnLayerInter>(location, signalBus);
    ConstructEach<LoseOnDie>(location, signalBus);
    ConstructEach<LoseOnDestroyTransport>(location, signalBus);
    ConstructEach<SetReviveVehicle>(location, signalBus);
    ConstructEach<Cheats>(location, signalBus);
}

void LevelWiring::WirePuzzle(const GameObject& location) const {
    const GameComponets& scene = *_services.Components;
    ConstructEach<LevelRewardConditions>(location, *_services.WinWindow, *scene.LevelMeta, *scene.SignalBus);
    // Unlike the parts above, a single lose window is looked up, and a location may do without it.
    if (const auto loseUI = location.GetComponentInChildren<PuzzleLevelLoseUI>(Inactive::Include)) {
        loseUI->Consturct(*_services.SetUp, *scene.Reloader, scene.CompositeMaster->AdsService());
    }
}

void LevelWiring::WireCollectables(const GameObject& location) const {
    // Both kinds get the same panel, so they work on one display.
    ConstructEach<TarveloColletables>(location, *_services.FlyIcons, *_services.CollectablesPanel);
    ConstructEach<InitializeCollectables>(location, *_services.CollectablesPanel, *_services.WinWindow);
}

void LevelWiring::WireInterface(const GameObject& location) const {
    // Must stay ahead of the button pass at the end: buttons on cards spawned here would otherwise
    // miss their construction.
    ConstructEach<LocationCardSpawner>(location, *_services.Loader, *_services.Data);
    ConstructEach<UserProfileUI>(location, *_services.PlayerLevel, *_services.Params);
    ConstructEach<SettingWindow>(location);
    ConstructEach<shell::LoadSceneButton>(location, *_services.Components->CompositeMaster);
    // Last, as the cards bring buttons of their own.
    BaseButton::ConstructAll(location, *_services.Components->AudioSystem);
}

}  // namespace tarvelo::sandbox
