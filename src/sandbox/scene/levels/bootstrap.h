#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::shell {
class ScenePhysics;
}  // namespace tarvelo::shell

namespace tarvelo::sandbox {

class LocationLoader;
struct LevelConfig;

/// Applies the sandbox's collision rules, and loads the location with which the scene opens.
class Bootstrap : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(LocationLoader& locationLoader);
    void Initialize() const;

private:
    engine::Config<LevelConfig> _location;
    engine::Ref<shell::ScenePhysics> _physics;
    engine::Ref<LocationLoader> _locationLoader;
};

}  // namespace tarvelo::sandbox
