/*
 * Changes level by loading the scene anew, while the wanted level and a counter travel on an
 * object kept across the load. In the new scene LoadSavedLocation reads them back, and it must run
 * before the LocationLoader initializes, since that is when the next location is used. An empty
 * level leads to the menu.
 */
#include "sandbox/scene/levels/reloader.h"

#include "engine/content/scene_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sandbox/scene/levels/location_loader.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// Carries a request over one scene load, whichever scene that turns out to bring.
class ReloadRequest : public Component {
public:
    Config<LevelConfig> NextLevel;
    int ReloadCounter = 0;

    // Reuses a request that is still waiting, so asking twice before the load ends leaves one
    // object with the latest level.
    static ReloadRequest& FindOrCreate() {
        const Ref<ReloadRequest> pending = Objects().Find<ReloadRequest>();
        return pending ? *pending : *CreateObject("ReloadRequest")->AddComponent<ReloadRequest>();
    }

private:
    void OnCreate() override {
        Objects().KeepAcrossScenes(Object());
        // The request ends with the load it served, so LoadSavedLocation has to find it before
        // this.
        Scenes().Loaded.Subscribe(this, [this] { Destroy(Object()); });
    }
};

}  // namespace

Reloader::Reloader(LocationLoader& locationLoader, shell::SceneLoader& sceneLoader)
    : _locationLoader(locationLoader), _sceneLoader(sceneLoader) {}

void Reloader::LoadSavedLocation() {
    const Ref<ReloadRequest> request = Objects().Find<ReloadRequest>();
    if (!request) return;
    _reloadCounter = request->ReloadCounter;
    _locationLoader->SetUpNextLocation(request->NextLevel);
}

void Reloader::LoadNextLocation() { ReloadScene(_locationLoader->GetNextLocation()); }

void Reloader::ReloadLocation() {
    BeforeReload();
    ReloadScene(_locationLoader->CurrentLevel());
}

void Reloader::ReloadScene(Config<LevelConfig> nextLevel) {
    LogInfo("Try reload");
    ReloadRequest& request = ReloadRequest::FindOrCreate();
    request.NextLevel = nextLevel;
    // Raised before it is stored, so the first request carries 1 and FirstLoad is false in the new
    // scene.
    request.ReloadCounter = ++_reloadCounter;
    _sceneLoader->Load(shell::LoadableScene::Sandbox);
}

}  // namespace tarvelo::sandbox
