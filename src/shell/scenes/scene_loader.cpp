#include "shell/scenes/scene_loader.h"

#include "shell/scenes/scene_loader_view.h"
#include "shell/toolkit/coroutine_extension.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr float HideDelay = 0.5F;

}  // namespace

void SceneLoader::Construct(SceneLoaderView& view) { _view = view; }

void SceneLoader::Load(LoadableScene scene) {
    const std::string& name = SceneName(scene);
    OnLoad();

    const SceneLoad operation = Scenes().LoadAsync(name);
    _view->Activate(operation);
    // The routine of an earlier load would hide the view in the middle of this one.
    CoroutineExtension::Restart(ShowProgress(operation), *this, _showing);
}

Routine SceneLoader::ShowProgress(SceneLoad operation) {
    while (!operation.IsDone()) {
        _view->UpdateValue();
        co_await NextFrame();
    }
    _view->OnLoadDone();
    co_await Seconds(HideDelay);
    _view->Deactivate();
}

}  // namespace tarvelo::shell
