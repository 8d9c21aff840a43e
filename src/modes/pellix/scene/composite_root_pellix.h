/*
 * Declares the component that joins the scene's own parts with the shell's services.
 * `GatherComponents` packs both into one `GameComponents`, which `Construct` shares out before
 * `Initialize` runs. `OnCreate` drives that sequence and starts the level, and `OnFixedUpdate`
 * advances the physics.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/pellix/scene/game_components.h"

namespace tarvelo::engine {
// Forward declarations are enough for members held through `Ref`. Code that calls into one of
// these types needs its full header.
class Button;
class Camera;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class SetInterCooldown;
}

namespace tarvelo::shell {
class CoinsView;
class CompositeMaster;
class GameFactory;
class InterLevelUI;
class LoadSceneButton;
class RatioHandler;
class ScenePhysics;
class Tutorial;
}  // namespace tarvelo::shell

namespace tarvelo::pellix {

class BackgroundImageSetter;
class BulletPlack;
class BulletsPool;
class GeneralAudioFacade;
class LevelSwitcher;
class PellixAudioService;
class PellixProgressionRule;
class PlayerInput;

/// Wires the ricochet scene, starts its first level, and steps its physics.
class CompositeRootPellix : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    GameComponents GatherComponents(const shell::CompositeMaster& master) const;
    // `const` covers only the root's own references. The parts behind them do change, and so may
    // the master's services.
    void Construct(shell::CompositeMaster& master) const;
    void Initialize() const;

    // These members are bound in `Describe`, where each is required. A new one needs an entry
    // there, and one in `GatherComponents` if levels are to see it.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Button> _replayButton;
    std::vector<engine::Ref<shell::LoadSceneButton>> _loadSceneButtons;
    engine::Ref<shell::ScenePhysics> _physics;
    engine::Ref<shell::GameFactory> _gameFactory;
    engine::Ref<BulletsPool> _bulletsPool;
    engine::Ref<PlayerInput> _playerInput;
    engine::Ref<BulletPlack> _bulletPlack;
    engine::Ref<shell::RatioHandler> _ratioHandler;
    engine::Ref<shell::InterLevelUI> _interLevelUI;
    engine::Ref<LevelSwitcher> _levelSwitcher;
    engine::Ref<services::SetInterCooldown> _setInterCooldown;
    engine::Ref<PellixAudioService> _audioService;
    engine::Ref<GeneralAudioFacade> _generalAudioFacade;
    engine::Ref<BackgroundImageSetter> _backgroundImageSetter;
    engine::Ref<PellixProgressionRule> _pellixProgression;
    engine::Ref<shell::Tutorial> _tutorial;
    std::vector<engine::Ref<shell::CoinsView>> _coinsView;
};

}  // namespace tarvelo::pellix
