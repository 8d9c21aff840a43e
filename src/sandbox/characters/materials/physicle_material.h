#pragma once

#include "engine/content/config.h"
#include "sandbox/characters/materials/physic_material_type.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::sandbox {

struct DestructableData;

/// A trigger of fire, lava, cold, water or chemicals. It acts on each body with a handler that enters it.
class PhysicleMaterial : public TarveloEntity {
public:
    void Describe(engine::Fields& fields) override;

    PhysicMaterialType Type() const { return _type; }
    float Temperature() const { return _temperature; }
    int Damage() const { return _damage; }

    /// Whether a syringe or an elemental gun can be filled from it.
    bool Filler() const { return _filler; }

    /// The marks that it leaves. Either may be empty.
    engine::Config<DestructableData> D2Data() const { return _d2Data; }
    engine::Config<DestructableData> D2DataSecond() const { return _d2DataSecond; }

    /// Its marks' shapes, so that the first body to fall in does not wait for them.
    void ListPicturesToRasterise(std::vector<engine::Sprite>& pictures) const override;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    PhysicMaterialType _type = PhysicMaterialType::None;
    float _temperature = 0;
    int _damage = 0;
    bool _filler = false;
    engine::Config<DestructableData> _d2Data;
    engine::Config<DestructableData> _d2DataSecond;

    engine::Ref<engine::Collider> _collider;
    bool _staticMaterial = false;  // acts again and again on what stays inside
    float _randomPos = 0;          // how far its marks stray
};

}  // namespace tarvelo::sandbox
