#include "sandbox/scene/levels/reloader.h"

#include "engine/core/log.h"
#include "sandbox/scene/levels/location_loader.h"

namespace tarvelo::sandbox {

using namespace engine;

Reloader::Reloader(LocationLoader& locationLoader) : _locationLoader(locationLoader) {}

void Reloader::LoadNextLocation() { ReloadScene(_locationLoader->GetNextLocation()); }

void Reloader::ReloadLocation() {
    BeforeReload();
    ReloadScene(_locationLoader->CurrentLevel());
}

void Reloader::ReloadScene(Config<LevelConfig> nextLevel) {
    _nextLevel = nextLevel;
    ++_reloadCounter;
    LogInfo("Try reload");
}

}  // namespace tarvelo::sandbox
