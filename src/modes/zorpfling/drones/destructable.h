#pragma once

namespace tarvelo::engine {
struct Collision;
}

namespace tarvelo::zorpfling {

/// How something was hurt. A plain contact is `Default`.
enum class DamageType { Default, Freeze, Burn, Explosion, StrongHit };

/// What the drones' weapons hit: blocks, toilets and the parts that speak for them.
class IDestructable {
public:
    virtual ~IDestructable() = default;

    /// `collision` is null for a blast or a spell, which touch nothing.
    virtual void OnCollided(const engine::Collision* collision, DamageType type, float damage) = 0;
};

}  // namespace tarvelo::zorpfling
