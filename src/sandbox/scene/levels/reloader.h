#pragma once

#include "engine/content/config.h"
#include "engine/core/event.h"

namespace tarvelo::sandbox {

class LocationLoader;
struct LevelConfig;

/// How windows and buttons ask for another level.
class IReloader {
public:
    engine::Event<> BeforeReload;

    virtual ~IReloader() = default;

    /// True until the first request.
    virtual bool FirstLoad() const = 0;

    virtual void LoadMenu() = 0;
    virtual void LoadNextLocation() = 0;

    /// Raises `BeforeReload` first.
    virtual void ReloadLocation() = 0;
};

class Reloader : public engine::Tracked, public IReloader {
public:
    explicit Reloader(LocationLoader& locationLoader);

    bool FirstLoad() const override { return _reloadCounter == 0; }
    void LoadMenu() override { ReloadScene({}); }
    void LoadNextLocation() override;
    void ReloadLocation() override;

private:
    void ReloadScene(engine::Config<LevelConfig> nextLevel);

    engine::Ref<LocationLoader> _locationLoader;
    engine::Config<LevelConfig> _nextLevel;
    int _reloadCounter = 0;
};

}  // namespace tarvelo::sandbox
