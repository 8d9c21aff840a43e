/*
 * Turns a click into a scene change: the mode goes to the master first, then the scene to the
 * loader that was taken from that master.
 */
#include "shell/scenes/load_scene_button.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "shell/boot/composite_master.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::shell {

using namespace engine;

void LoadSceneButton::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("gameMode", _gameMode);
    fields.Optional("asset", _asset);
}

void LoadSceneButton::Construct(CompositeMaster& master) {
    // While a master is held, a repeated call replaces it and the loader without subscribing
    // again, which would load twice for one click.
    if (!_compositeMaster) _button->Clicked.Subscribe(this, &LoadSceneButton::LoadScene);
    _compositeMaster = master;
    _loader = master.SceneLoader();
}

void LoadSceneButton::SetSceneAsset(LoadableScene scene, GameMode mode) {
    _asset = scene;
    _gameMode = mode;
}

void LoadSceneButton::LoadScene() {
    if (!_isActive) return;
    _compositeMaster->SetGameMode(_gameMode);
    _loader->Load(_asset);
}

}  // namespace tarvelo::shell
