#pragma once

#include <map>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sandbox/characters/materials/physic_material_type.h"

namespace tarvelo::engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class IElementalWeapon;

/// The trigger on an elemental gun's tank, which loads the gun from any pool that it is dipped in.
class PhysicMatetialsFiller : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    struct Load {
        engine::Ref<engine::ParticleSystem> Jet;
        engine::Color Color;

        void Describe(engine::Fields& fields);
    };

    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<IElementalWeapon> _weapon;
    std::map<PhysicMaterialType, Load> _loads;
    engine::Ref<engine::SpriteRenderer> _baloonSprite;
};

}  // namespace tarvelo::sandbox
