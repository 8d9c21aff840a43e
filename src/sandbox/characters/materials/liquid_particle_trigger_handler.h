#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::sandbox {

/// Makes a liquid splash where something enters it.
class LiquidParticleTriggerHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::ParticleSystem> _waterDripsFX;
    int _count = 10;
};

}  // namespace tarvelo::sandbox
