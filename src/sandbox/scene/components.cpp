/*
 * Makes the component classes of the sandbox scene known to the engine's registry in a single
 * function. The classes go in as template arguments, in groups of related ones, so a new component
 * needs its header among the includes and its name in one of the lists. Nothing is created or
 * wired here. The collaborators are handed out later, for the most part by CompositeRootSandbox.
 */
#include "sandbox/scene/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/scene/audio/audio_system.h"
#include "sandbox/scene/buttons/base_world_button.h"
#include "sandbox/scene/buttons/open_url.h"
#include "sandbox/scene/buttons/restart_button.h"
#include "sandbox/scene/buttons/scene_loader.h"
#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/camera/camera_converter.h"
#include "sandbox/scene/camera/paralax.h"
#include "sandbox/scene/collectables/collectable_element_ui.h"
#include "sandbox/scene/collectables/collectables_panel_ui.h"
#include "sandbox/scene/collectables/initialize_collectables.h"
#include "sandbox/scene/collectables/tarvelo_colletables.h"
#include "sandbox/scene/composite_root_sandbox.h"
#include "sandbox/scene/controls/control_buttons_handler.h"
#include "sandbox/scene/debug/block_ad.h"
#include "sandbox/scene/debug/cheats.h"
#include "sandbox/scene/debug/collider_visualizer.h"
#include "sandbox/scene/debug/console.h"
#include "sandbox/scene/decor/background_motion.h"
#include "sandbox/scene/decor/self_removal.h"
#include "sandbox/scene/hud/ad_window.h"
#include "sandbox/scene/hud/hud_markers.h"
#include "sandbox/scene/hud/level_ui.h"
#include "sandbox/scene/hud/main_menu_ui.h"
#include "sandbox/scene/levels/bootstrap.h"
#include "sandbox/scene/levels/check_level_access.h"
#include "sandbox/scene/levels/level.h"
#include "sandbox/scene/levels/level_set_up.h"
#include "sandbox/scene/levels/levels_analytics_service.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/library/item.h"
#include "sandbox/scene/library/item_access.h"
#include "sandbox/scene/library/library_game_objects.h"
#include "sandbox/scene/library/sandbox_window.h"
#include "sandbox/scene/library/unlock_item_window.h"
#include "sandbox/scene/menu/campaign_panel_controller.h"
#include "sandbox/scene/menu/load_location_on_click.h"
#include "sandbox/scene/menu/location_card_spawner.h"
#include "sandbox/scene/menu/location_card_ui.h"
#include "sandbox/scene/menu/model_panel_window.h"
#include "sandbox/scene/menu/shop_window.h"
#include "sandbox/scene/progress/game_param_factory.h"
#include "sandbox/scene/progress/tutorial_system.h"
#include "sandbox/scene/rewards/fly_icons_fabric.h"
#include "sandbox/scene/rewards/level_up_panel.h"
#include "sandbox/scene/rewards/user_profile_ui.h"
#include "sandbox/scene/rules/check_point.h"
#include "sandbox/scene/rules/end_triggers.h"
#include "sandbox/scene/rules/on_all_killed.h"
#include "sandbox/scene/rules/revive_system.h"
#include "sandbox/scene/rules/water_interaction.h"
#include "sandbox/scene/scenery/terrain.h"
#include "sandbox/scene/settings/castom_localized_text.h"
#include "sandbox/scene/settings/fps_fix.h"
#include "sandbox/scene/settings/language_settings.h"
#include "sandbox/scene/settings/setting_window.h"
#include "sandbox/scene/spawning/pool.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "sandbox/scene/spawning/scripted_background.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "sandbox/scene/touch/drag_and_drop.h"
#include "sandbox/scene/touch/hand.h"
#include "sandbox/scene/windows/lose_window.h"
#include "sandbox/scene/windows/scene_transition.h"
#include "sandbox/scene/windows/ui_visual.h"
#include "sandbox/scene/windows/win_window.h"

namespace tarvelo::sandbox {

using namespace engine;

void RegisterSceneComponents(ComponentRegistry& registry) {
    // The concrete root alone is listed. CompositeRoot leaves OnCreate and OnDestroy pure virtual,
    // so no object can be made of it.
    registry.Add<CompositeRootSandbox>();
    registry.Add<AudioHandler, AudioSystem>();
    // These three form a chain. The root gives CameraConverter its main camera, and Paralax copies
    // that camera from the converter when it is constructed.
    registry.Add<CameraController, CameraConverter, Paralax>();
    // The two refer to each other. DragAndDrop is given the hand while input is wired, and Hand is
    // given DragAndDrop later, with the gameplay.
    registry.Add<DragAndDrop, Hand>();
    registry.Add<AutoDestroyByTime, BackgroundAnimation, BackgroundLoop, DisableOnAwake, MenuIdle>();
    registry.Add<BlockAd, Cheats, ColliderVisualizer, Console>();
    registry.Add<FPSFix, GameplayLeftMenu, OpenURL>();
    // Pool, PoolHub and SpawnObjects are required fields of the scene's root, so a sandbox scene
    // has to contain them.
    registry.Add<Pool, PoolHub, ScriptedBackground, SpawnObjects>();
    // LibraryGameObjects is the source from which the root builds the data for ObjectAccess, and
    // it is also the catalogue of SandboxWindow.
    registry.Add<Item, ItemAccess, LibraryGameObjects, Page, SandboxWindow, UIContainer, UnlockItemWindow>();
    // Buttons on the canvas are not fields of the root. It reaches them through
    // BaseButton::ConstructAll, which takes the whole canvas.
    registry.Add<BaseButton, BaseWorldButton, MenuButton, RestartButton, ScaledButton, SettingButton>();
    registry.Add<DropWeaponButton, ExitCharacterButton, ExitVehicleButton, FireButton, JumpButton, TitanFireButton>();
    // VehicleControllButtons is no field of the root either. The root gets at it through
    // ControlButtonsHandler to give it the audio system.
    registry.Add<ControlButtonsHandler, VehicleControllButtons, VehicleRotationInput>();
    registry.Add<AdWindow, CoinsRewardButton, MainMenuUI>();
    // GameParamFactory, ObjectAccess and TutorialSystem are saved by the root's Saving loop.
    // GeneralDataHandler goes into the player level system instead.
    registry.Add<DataInterlayer, GameParamFactory, GeneralDataHandler, ObjectAccess, TutorialSystem>();
    // FlyIconsFabric is what TarveloColletables asks for icons that fly to a slot.
    registry.Add<FlyIconsFabric, FlyIconUI, LevelUpPanel, RewardUI, UserProfileUI>();
    registry.Add<Bootstrap, CheckLevelAccess, Level, LevelsAnalyticsService, LevelSetUp, LocationLoader>();
    // WinWindow is given one sprite for each collectable of the level by InitializeCollectables.
    registry.Add<LevelUI, LoseWindow, SceneLoader, SceneTransition, UIVisual, WinWindow>();
    // ReviveSystem is set up in two steps by the root, Construct during the wiring and Initialize
    // after it.
    registry.Add<CheckPoint, LoseOnDestroyTransport, LoseOnDie, OnAllKilled, ReviveSystem, SetReviveVehicle,
                 WaterInteraction, WinOnLayerInter>();
    // Both the base and the derived collectable are listed, since either can be used as it is. The
    // base gives its reward without any flight to the HUD.
    registry
        .Add<BaseCollectable, CollectableElementUI, CollectablesPanelUI, InitializeCollectables, TarveloColletables>();
    registry.Add<CampaignPanelController, LoadLocationOnClick, LocationCardSpawner, LocationCardUI, ModelPanelWindow>();
    registry.Add<CastomLocalizedText, LanguageSettings, SettingWindow, ShopPage, ShopWindow>();
    registry.Add<Terrain>();
}

}  // namespace tarvelo::sandbox
