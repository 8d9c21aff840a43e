#pragma once

#include <vector>

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "modes/zorpfling/blocks/zorp_material_config.h"
#include "modes/zorpfling/drones/destructable.h"
#include "modes/zorpfling/sound/sound_master.h"

namespace tarvelo::engine {
class Collider;
class RigidBody;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

class Part;

enum class MaterialState { Default, Freeze, Damaged, FreezeDamaged, Broken, FreezeBroken };

/// A block of wood, glass, stone or metal. Hard knocks wear it down; when it has no health left it breaks into its
/// fragments. Frozen, it breaks at the next blow.
class ZorpMaterialPresenter : public engine::Component, public IDestructable {
public:
    /// Drawn height of a frozen block and of its fragments: the ice is a plank's thickness.
    static constexpr float FreezedWidth = 0.43F;

    void Describe(engine::Fields& fields) override;
    void Construct(ISoundMaster* soundMaster);

    void OnCollided(const engine::Collision* collision, DamageType type, float damage) override;

    float Health() const { return _health; }
    MaterialState State() const { return _state; }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void TakeDamage(float amount);
    void Freeze();
    void Break();

    engine::Config<ZorpMaterialConfig> _config;
    engine::Ref<engine::Collider> _mainCollider;
    engine::Ref<engine::RigidBody> _mainRigidbody;
    engine::Ref<engine::SpriteRenderer> _mainSprite;
    engine::Sprite _defaultFreezeSprite;
    engine::Sprite _damagedSprite;
    engine::Sprite _damagedFreezeSprite;
    engine::Ref<engine::GameObject> _damagedPartsContainer;
    std::vector<engine::Ref<Part>> _parts;
    SoundType _soundTypeHit = SoundType::None;
    SoundType _soundTypeBrake = SoundType::None;
    float _health = 0;
    MaterialState _state = MaterialState::Default;
    ISoundMaster* _soundMaster = nullptr;
};

}  // namespace tarvelo::zorpfling
