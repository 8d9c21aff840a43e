#pragma once

#include "engine/core/component.h"
#include "sandbox/characters/materials/physic_material_type.h"

namespace tarvelo::sandbox {

class PhysicleMaterial;

/// The four loads of an elemental bullet, of which one is switched on. Until it is told which, that is water.
class PhysicleMaterialList : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The fire load stands for `Lava`. `Fire` and `None` leave the bullet empty.
    void SetMaterial(PhysicMaterialType type);

private:
    void OnStart() override;

    engine::Ref<PhysicleMaterial> _fire;
    engine::Ref<PhysicleMaterial> _water;
    engine::Ref<PhysicleMaterial> _chemical;
    engine::Ref<PhysicleMaterial> _cold;
    PhysicMaterialType _type = PhysicMaterialType::None;
};

}  // namespace tarvelo::sandbox
