#pragma once

#include "engine/core/component.h"
#include "shell/scenes/game_mode.h"
#include "shell/scenes/loadable_scene.h"

namespace tarvelo::engine {
class Button;
}

namespace tarvelo::shell {

class CompositeMaster;
class SceneLoader;

/// Once constructed, a click on its button stores its game mode on the master and loads its scene.
/// Fields: `button`, `asset` (a `LoadableScene`), `gameMode`.
class LoadSceneButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(CompositeMaster& master);
    void SetSceneAsset(LoadableScene scene, GameMode mode);

    /// Switches what a click does, and leaves the button's look alone.
    void SetActive(bool isActive) { _isActive = isActive; }
    LoadableScene Asset() const { return _asset; }

private:
    void LoadScene();

    engine::Ref<engine::Button> _button;
    GameMode _gameMode = GameMode::Default;
    LoadableScene _asset = LoadableScene::Menu;
    engine::Ref<CompositeMaster> _compositeMaster;
    engine::Ref<SceneLoader> _loader;
    bool _isActive = true;
};

}  // namespace tarvelo::shell
