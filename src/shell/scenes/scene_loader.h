#pragma once

#include "engine/content/scene_manager.h"
#include "engine/core/component.h"
#include "shell/scenes/loadable_scene.h"

namespace tarvelo::shell {

class SceneLoaderView;

/// Moves between scenes behind the loading view, which goes half a second of game time after the new scene has come.
class SceneLoader : public engine::Component {
public:
    /// At the start of every load, while the old scene is still there.
    engine::Event<> OnLoad;

    void Construct(SceneLoaderView& view);
    void Load(LoadableScene scene);

private:
    engine::Routine ShowProgress(engine::SceneLoad operation);

    engine::Ref<SceneLoaderView> _view;
    engine::Ref<engine::Coroutine> _showing;
};

}  // namespace tarvelo::shell
