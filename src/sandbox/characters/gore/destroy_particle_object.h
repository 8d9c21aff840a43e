#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Removes an effect that has been left in the scene, after `timeToDestroy` seconds of game time.
class DestroyParticleObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float TimeToDestroy = 0;

private:
    void OnStart() override;
};

}  // namespace tarvelo::sandbox
