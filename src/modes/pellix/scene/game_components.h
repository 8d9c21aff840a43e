/*
 * Bundles references to the scene's parts and the shell's services, so that a level object takes
 * one argument instead of many. `CompositeRootPellix` fills it, and `CharacterService` passes it
 * on to the character. The members are references, so a copy of the struct still points to the
 * same parts.
 */
#pragma once

#include "engine/core/ref.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::engine {
class Button;
class Camera;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class AdsService;
class AnalyticService;
class EventRewardHandler;
}  // namespace tarvelo::services

namespace tarvelo::shell {
class GameFactory;
class InterLevelUI;
class SessionProgressService;
class Tutorial;
}  // namespace tarvelo::shell

namespace tarvelo::pellix {

class BackgroundImageSetter;
class BulletPlack;
class BulletsPool;
class LevelSwitcher;
class PellixAudioService;
class PellixProgressionRule;
class PlayerInput;

/// The services of the scene, as the root hands them to everything in a level.
struct GameComponents {
    engine::Ref<engine::Camera> Camera;
    // Held by value, unlike the references around it, which is why its header is included and not
    // just a declaration.
    shell::GameMode GameMode;
    engine::Ref<shell::Tutorial> Tutorial;
    engine::Ref<engine::Button> ReplayButton;
    engine::Ref<services::AdsService> AdsService;
    // The type is qualified because the member has the same name, which would otherwise change its
    // meaning inside the struct.
    engine::Ref<pellix::BulletsPool> BulletsPool;
    engine::Ref<pellix::PlayerInput> PlayerInput;
    engine::Ref<pellix::BulletPlack> BulletPlack;
    engine::Ref<shell::GameFactory> GameFactory;
    engine::Ref<shell::InterLevelUI> InterLevelUI;
    engine::Ref<pellix::LevelSwitcher> LevelSwitcher;
    engine::Ref<services::AnalyticService> AnalyticService;
    engine::Ref<pellix::PellixAudioService> PellixAudioService;
    engine::Ref<pellix::BackgroundImageSetter> BackgroundImageSetter;
    engine::Ref<shell::SessionProgressService> SessionProgressService;
    engine::Ref<pellix::PellixProgressionRule> PellixProgressionRule;
    engine::Ref<services::EventRewardHandler> EventRewardHandler;
};

}  // namespace tarvelo::pellix
