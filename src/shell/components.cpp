/*
 * Makes the shell's component types known to the engine by passing them as template arguments to
 * the registry's Add. It keeps no state of its own and works on the registry that the caller hands
 * in. A new type needs both its header among the includes and its name in one of the calls; the
 * calls merely group the types.
 */
#include "shell/components.h"

#include "engine/content/component_registry.h"
#include "shell/boot/boot_scene_loader.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coin_presenter.h"
#include "shell/coins/coins_view.h"
#include "shell/effects/blink_handler.h"
#include "shell/effects/camera_shake.h"
#include "shell/effects/camera_shaker_common.h"
#include "shell/input/common_input.h"
#include "shell/input/input_root.h"
#include "shell/layout/platform_content_selector.h"
#include "shell/layout/ratio_components.h"
#include "shell/layout/ratio_handler.h"
#include "shell/layout/ui_ratio.h"
#include "shell/layout/ui_ratio_service.h"
#include "shell/levels/coins_screens.h"
#include "shell/levels/event_win_screen.h"
#include "shell/levels/inter_level_ui.h"
#include "shell/menu/ads_preview_presenter.h"
#include "shell/menu/composite_root_main_menu.h"
#include "shell/menu/menu_canvas_presenter.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/scene_loader_view.h"
#include "shell/scenes/unbuilt_scene_root.h"
#include "shell/screens/activate_screen_on_pressed.h"
#include "shell/screens/disabling_button.h"
#include "shell/screens/floating_image.h"
#include "shell/screens/graphic_animation.h"
#include "shell/screens/pattern_motion_animation.h"
#include "shell/screens/screen.h"
#include "shell/settings/custom_toggle.h"
#include "shell/settings/settings_screen.h"
#include "shell/settings/switchable_panel.h"
#include "shell/sound/global_audio.h"
#include "shell/toolkit/game_factory.h"
#include "shell/toolkit/ragdoll_service.h"
#include "shell/toolkit/scene_physics.h"
#include "shell/tutorial/tutorial.h"
#include "shell/tutorial/tutorial_player.h"

namespace tarvelo::shell {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<BootSceneLoader, CompositeMaster, CompositeRootMainMenu, MenuCanvasPresenter>();
    registry.Add<LoadSceneButton, SceneLoader, SceneLoaderView, UnbuiltSceneRoot>();
    // CommonInput has no fields and an empty Construct. InputRoot, in the last call, is the one
    // that polls a device.
    registry.Add<CoinPresenter, CoinsView, CommonInput>();
    registry.Add<ActivateScreenOnPressed, DisablingButton, FloatingImage, Screen>();
    registry.Add<AdsPreviewPresenter, BlinkHandler, GraphicAnimation, PatternMotionAnimation>();
    // Not each type has a header named after it: LoseScreen, for one, comes in through a header
    // with another name.
    registry.Add<EventRewardView, EventWinScreen, InterLevelUI, LoseScreen, WinScreen>();
    registry.Add<Tutorial, TutorialPlayer, TutorialView>();
    registry.Add<CustomToggle, SettingsScreen, SwitchablePanel>();
    registry.Add<GlobalAudioService, GlobalSound, InterLevelAudioFacade, IntroAudioFacade>();
    registry.Add<CameraRatioComponent, HorizontalRatioComponent, PlatformContentSelector, RatioHandler>();
    registry.Add<UIRatioPosition, UIRatioScale, UIRatioService, UIRatioSize, UISafeArea>();
    // The two camera shakers are independent: CameraShake tweens the position of its own object,
    // while CameraShakerCommon drives the noise of a virtual camera. InputRoot builds its input
    // readers and its MapScroller itself; those are tracked objects and not components, so they
    // are not listed.
    registry.Add<CameraShake, CameraShakerCommon, GameFactory, InputRoot, RagdollService, ScenePhysics>();
}

}  // namespace tarvelo::shell
