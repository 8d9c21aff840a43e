#pragma once

#include "sandbox/characters/materials/physic_material_type.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::sandbox {

class PhysicleMaterial;

/// A body that materials act on. Its state and temperature are those that the last one left.
class IPhysicleMaterialsHandler {
public:
    virtual ~IPhysicleMaterialsHandler() = default;

    virtual PhysStateType State() const = 0;
    virtual float TemperatureValue() const = 0;

    /// `collider` is the material's. A static material goes on acting until `OnExit`.
    virtual void OnCollided(engine::Collider& collider, PhysicleMaterial& material, float randomPos,
                            bool staticMaterial) = 0;
    virtual void OnExit() = 0;
};

}  // namespace tarvelo::sandbox
