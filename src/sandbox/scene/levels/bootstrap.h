#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::shell {
class ScenePhysics;
}  // namespace tarvelo::shell

namespace tarvelo::sandbox {

class IReloader;
class LocationLoader;
struct LevelConfig;

/// Applies the sandbox's collision rules, and, unless a level was asked for, loads the location with which the scene
/// opens: `location` on coming from another scene, and `menuLocation` after a reload.
class Bootstrap : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(LocationLoader& locationLoader, IReloader& reloader);
    void Initialize() const;

private:
    engine::Config<LevelConfig> _location;
    engine::Config<LevelConfig> _menuLocation;
    engine::Ref<shell::ScenePhysics> _physics;
    engine::Ref<LocationLoader> _locationLoader;
    engine::Ref<IReloader> _reloader;
};

}  // namespace tarvelo::sandbox
