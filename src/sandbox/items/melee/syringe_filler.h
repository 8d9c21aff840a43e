#pragma once

#include <map>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sandbox/characters/materials/physic_material_type.h"

namespace tarvelo::engine {
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class HealthComponent;

/// The trigger on a syringe's needle. It fills from a pool, and while it is in a body it carries its material from
/// one body part to the next.
class PhysicMatetialsFillerMelee : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// A type that it has no dose of leaves it empty.
    void SetMaterial(PhysicMaterialType type);

private:
    struct Dose {
        engine::Ref<engine::GameObject> Material;  // switched off until it is chosen
        engine::Color Color;

        void Describe(engine::Fields& fields);
    };

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine Spread(engine::Ref<HealthComponent> health);
    void StopSpread();

    PhysicMaterialType _startType = PhysicMaterialType::None;
    std::map<PhysicMaterialType, Dose> _doses;
    engine::Ref<engine::SpriteRenderer> _syringeFillSprite;

    engine::Ref<engine::GameObject> _currentMaterial;
    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::sandbox
