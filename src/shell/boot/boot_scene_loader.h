#pragma once

#include "engine/content/scene_manager.h"
#include "engine/core/component.h"
#include "shell/scenes/loadable_scene.h"

namespace tarvelo::shell {

/// Leaves the boot scene directly, without the loader's event or its view.
class BootSceneLoader : public engine::Component {
public:
    void LoadMainMenu() const { engine::Scenes().Load(MenuSceneIndex); }
};

}  // namespace tarvelo::shell
