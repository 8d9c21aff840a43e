#pragma once

#include "engine/content/config.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::sandbox {

struct DestructableData;

enum class DamageType {
    None,
    ElectroChair,
    ElectroShock,
    Fire,
    Water,
    Cold,
    Chemical,
    Laser,
    ToiletLaser,
    Melee,
    Range,
    Explosion,
};

/// Whatever can be hurt in the sandbox.
class IDamagable {
public:
    virtual ~IDamagable() = default;

    /// How its surface takes the marks of a `Stamp`.
    virtual engine::Config<sandbox::DestructableData> DestructableData() const = 0;

    /// On flesh, a hit that is not forced counts only once a stamp has marked that part: stamp after this call.
    virtual void ApplyDamage(int value, engine::GameObject& from, bool force, DamageType type,
                             engine::Vec2 contact) = 0;

    /// A hit that tears the thing apart.
    virtual void CriticalDamage(bool crit) = 0;
};

}  // namespace tarvelo::sandbox
