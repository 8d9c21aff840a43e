#pragma once

#include "engine/content/config.h"
#include "engine/core/event.h"

namespace tarvelo::shell {
class SceneLoader;
}  // namespace tarvelo::shell

namespace tarvelo::sandbox {

class LocationLoader;
struct LevelConfig;

/// How windows and buttons ask for another level.
class IReloader {
public:
    engine::Event<> BeforeReload;

    virtual ~IReloader() = default;

    /// True from entering the sandbox until the first request.
    virtual bool FirstLoad() const = 0;

    virtual void LoadMenu() = 0;

    /// After the last level of a type comes the menu.
    virtual void LoadNextLocation() = 0;

    /// Raises `BeforeReload` first.
    virtual void ReloadLocation() = 0;
};

/// Changes level by loading the whole scene again, so that nothing of the last run is left in it.
class Reloader : public engine::Tracked, public IReloader {
public:
    Reloader(LocationLoader& locationLoader, shell::SceneLoader& sceneLoader);

    /// Hands the loader the level for which the scene was reloaded, if it was.
    void LoadSavedLocation();

    bool FirstLoad() const override { return _reloadCounter == 0; }
    void LoadMenu() override { ReloadScene({}); }
    void LoadNextLocation() override;
    void ReloadLocation() override;

private:
    void ReloadScene(engine::Config<LevelConfig> nextLevel);

    engine::Ref<LocationLoader> _locationLoader;
    engine::Ref<shell::SceneLoader> _sceneLoader;
    int _reloadCounter = 0;
};

}  // namespace tarvelo::sandbox
