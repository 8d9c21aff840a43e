/*
 * Sends the player to the menu when the linked button is clicked: Construct stores the reloader
 * and then subscribes LoadScene, which disables the button before it asks for the menu.
 */
#include "sandbox/scene/buttons/scene_loader.h"

#include "engine/content/fields.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/levels/reloader.h"

namespace tarvelo::sandbox {

using namespace engine;

void SceneLoader::Describe(Fields& fields) { fields.Required("baseButton", _baseButton); }

void SceneLoader::Construct(IReloader& reloader) {
    _reloader = reloader;
    _baseButton->OnClick.Subscribe(this, &SceneLoader::LoadScene);
}

void SceneLoader::LoadScene() const {
    _baseButton->SetInteractable(false);
    _reloader->LoadMenu();
}

}  // namespace tarvelo::sandbox
