#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace tarvelo::grimhold {

/// Removes an effect once its particles have stopped.
class DeleyedFXDestroy : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override { StartCoroutine(WaitAndDestroy()); }
    engine::Routine WaitAndDestroy();

    engine::Ref<engine::ParticleSystem> _particle;
};

}  // namespace tarvelo::grimhold
