/*
 * Builds the scene in three passes once the shell's master is available: gather the references,
 * construct the parts, then initialize them. Only after that does the first level start, because
 * its objects draw on the same `GameComponents`. Services come from the master, while the rest
 * comes from the scene's own fields. Physics runs apart from this sequence, stepped from the fixed
 * update.
 */
#include "modes/pellix/scene/composite_root_pellix.h"

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "modes/pellix/levels/level_switcher.h"
#include "modes/pellix/player/player_input.h"
#include "modes/pellix/scene/background_image_setter.h"
#include "modes/pellix/scene/pellix_progression_rule.h"
#include "modes/pellix/sound/audio_facades.h"
#include "modes/pellix/sound/pellix_audio.h"
#include "modes/pellix/weapons/bullet_plack.h"
#include "modes/pellix/weapons/gun/bullets_pool.h"
#include "services/ads/ads_service.h"
#include "services/ads/set_inter_cooldown.h"
#include "services/analytics/analytic_service.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coins_view.h"
#include "shell/layout/ratio_handler.h"
#include "shell/levels/inter_level_ui.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/game_mode.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/toolkit/game_factory.h"
#include "shell/toolkit/scene_physics.h"
#include "shell/tutorial/tutorial.h"

namespace tarvelo::pellix {

using namespace engine;

void CompositeRootPellix::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("replayButton", _replayButton);
    fields.Required("loadSceneButtons", _loadSceneButtons);
    fields.Required("physics", _physics);
    fields.Required("gameFactory", _gameFactory);
    fields.Required("bulletsPool", _bulletsPool);
    fields.Required("playerInput", _playerInput);
    fields.Required("bulletPlack", _bulletPlack);
    fields.Required("ratioHandler", _ratioHandler);
    fields.Required("interLevelUI", _interLevelUI);
    fields.Required("levelSwitcher", _levelSwitcher);
    fields.Required("setInterCooldown", _setInterCooldown);
    fields.Required("audioService", _audioService);
    fields.Required("generalAudioFacade", _generalAudioFacade);
    fields.Required("backgroundImageSetter", _backgroundImageSetter);
    fields.Required("pellixProgression", _pellixProgression);
    fields.Required("tutorial", _tutorial);
    fields.Required("coinsView", _coinsView);
}

void CompositeRootPellix::OnCreate() {
    // From here on the world moves only when `Simulate` is called, so `OnFixedUpdate` has to keep
    // calling it or bodies stand still.
    Physics().SetStepMode(StepMode::Script);
    const Ref<shell::CompositeMaster> master = shell::CompositeMaster::InstanceOrBoot();
    // With no master there are no services to hand out, so nothing is constructed and no level
    // starts.
    if (!master) return;

    Construct(*master);
    Initialize();
    _levelSwitcher->StartLevel(false);
}

void CompositeRootPellix::OnFixedUpdate() { Physics().Simulate(Clock::FixedDelta); }

// The initializers must keep the order in which `GameComponents` declares its members, as C++
// requires. A member left out would compile and simply be empty, so add new ones in both places.
GameComponents CompositeRootPellix::GatherComponents(const shell::CompositeMaster& master) const {
    return {
        .Camera = _camera,
        .GameMode = master.GameMode(),
        .Tutorial = _tutorial,
        .ReplayButton = _replayButton,
        .AdsService = master.AdsService(),
        .BulletsPool = _bulletsPool,
        .PlayerInput = _playerInput,
        .BulletPlack = _bulletPlack,
        .GameFactory = _gameFactory,
        .InterLevelUI = _interLevelUI,
        .LevelSwitcher = _levelSwitcher,
        .AnalyticService = master.AnalyticService(),
        .PellixAudioService = _audioService,
        .BackgroundImageSetter = _backgroundImageSetter,
        .SessionProgressService = master.SessionProgressService(),
        .PellixProgressionRule = _pellixProgression,
        .EventRewardHandler = master.EventRewardHandler(),
    };
}

// The player input and the bullet panel are not constructed here, because they depend on the
// level: `CharacterService` and `CharacterWeapon` do it when a character is set up.
void CompositeRootPellix::Construct(shell::CompositeMaster& master) const {
    const GameComponents game = GatherComponents(master);
    _setInterCooldown->Construct(master.AdsService(), master.RemoteConfigService());
    _audioService->Construct(master.SettingsService());
    _generalAudioFacade->Construct(*_audioService);
    // `game` already refers to parts that are constructed further down, such as the level
    // switcher. A `Construct` that receives it can keep the references but cannot count on those
    // parts being ready.
    _bulletsPool->Construct(game);
    _ratioHandler->Construct();
    for (const auto& button : _loadSceneButtons) button->Construct(master);
    for (const auto& counter : _coinsView) counter->Construct(master.CoinsService());
    _levelSwitcher->Construct(game);
    _interLevelUI->Construct(master.CoinsService(), master.AdsService(), master.GlobalAudioService(), game.GameMode);
}

// Runs after the whole of `Construct`, so each part here already has its dependencies. The level
// switcher comes last, when physics, audio, the bullet pool and the background are initialized.
void CompositeRootPellix::Initialize() const {
    _physics->Initialize();
    _audioService->Initialize();
    _bulletsPool->Initialize();
    _backgroundImageSetter->Initialize();
    _levelSwitcher->Initialize();
}

}  // namespace tarvelo::pellix
