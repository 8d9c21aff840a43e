#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "shell/toolkit/lifecycle.h"
#include "shell/toolkit/scene_physics_preset.h"

namespace tarvelo::shell {

/// Puts its `preset` in force when initialised, and the matrix that it found back when it is destroyed.
class ScenePhysics : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    void OnDestroy() override;

    engine::Config<ScenePhysicsPreset> _preset;
    ScenePhysicsPreset _cache;
};

}  // namespace tarvelo::shell
