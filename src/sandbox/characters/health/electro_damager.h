#pragma once

#include <vector>

#include "engine/content/config.h"
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class DestructionPartGenerator;
class HealthComponent;
class Stamp;
struct DestructableData;

/// How a layer of a body is drawn.
struct SpriteData {
    engine::Color Color;
    engine::Color DarkPoint = engine::Color::Black();
    bool HasActive = true;
    int NumberLayer = 0;  // the sorting order

    static SpriteData Of(const engine::SpriteRenderer& sprite);

    void Describe(engine::Fields& fields);
    void ApplyTo(engine::SpriteRenderer& sprite) const;
};

/// What a current does to a character. Each shock shows the skeleton for a moment, at a time of its own choosing,
/// and costs health. The skin burns as that runs low, and at last the bones are charred.
class ElectroDamager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// With every layer of the character's bodies, and the parts that uncover their flesh as they burn.
    void Construct(std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers,
                   std::vector<engine::Ref<DestructionPartGenerator>> destructionPartGenerators);

    /// Dropped while another shock runs.
    void OnElectroDamaged(int damage);

    /// A shock that has begun still runs its course.
    /// The current has stopped: the look goes back to the one it had, and what it has now becomes that look.
    void OnDamageStoped();

private:
    struct UpperSpriteData {
        engine::Ref<engine::SpriteRenderer> Sprite;
        engine::Color UpperColor;
    };

    engine::Routine Shock(int damage);
    void CreateDefaultSettings();
    void SetTargetSettings(int damage);
    void SetDefaultSettings();

    /// The `i`th bone of a shock: every few of them burn a mark, or cost health.
    void SetDamageToHealth(int damage, std::size_t i, engine::Vec2 bonePoint);
    void DamageToSprite(engine::Vec2 point) const;
    void SetDamagedBones() const;
    bool IsHealthBelow(int percent) const;

    std::vector<engine::Ref<engine::SpriteRenderer>> _bones;
    SpriteData _targetSpriteData;
    engine::Ref<HealthComponent> _healthComponent;
    engine::Ref<engine::ParticleSystem> _particleSmoke;
    engine::Ref<Stamp> _stamp;
    engine::Config<DestructableData> _dataLow;
    engine::Config<DestructableData> _dataHigh;

    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Ref<DestructionPartGenerator>> _destructionPartGenerators;

    // The look to return to. Both are empty while the skeleton does not show.
    std::vector<SpriteData> _spriteDatas;
    std::vector<UpperSpriteData> _upperSpriteDatas;

    engine::Ref<engine::Coroutine> _current;
    int _destructionDamageCount = 0;
};

}  // namespace tarvelo::sandbox
