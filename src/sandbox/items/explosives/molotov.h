#pragma once

#include "sandbox/items/explosives/explosion_object.h"

namespace tarvelo::sandbox {

/// A bottle that breaks on a hard impact. It has no blast, and leaves a patch of fire that burns down.
class Molotov : public ExplosionObject {
public:
    void Describe(engine::Fields& fields) override;
    bool CanPickUp() const override { return ExplosionObject::CanPickUp() && !_hasActivated; }

private:
    void InitCurrent() override;
    void OnTouch(const engine::Collision& collision) override;

    void Break();
    engine::Routine Burn();

    engine::Ref<engine::GameObject> _material;  // the first fire, switched off
    std::vector<engine::Ref<engine::GameObject>> _positions;
    engine::Ref<engine::ParticleSystem> _wickFX;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    float _burnTime = 0;
    float _fillDuration = 0;  // of dying down
    engine::Actions _onBreak;

    std::vector<engine::Ref<engine::GameObject>> _materials;  // the fires that it has lit
};

}  // namespace tarvelo::sandbox
