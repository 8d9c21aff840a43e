#pragma once

#include "sandbox/characters/health/damagable.h"
#include "support/puppet_play.h"

namespace tarvelo::engine {
class CarvableSprite;
}

namespace tarvelo::sandbox {
class HealthComponent;
}

namespace tarvelo {

/// The free map, with ways to hurt what is on it without a weapon.
class DamagePlay : public PuppetPlay {
protected:
    /// Hits as a blade does: the damage is not forced, and a stamp follows it. The point is in the target's units.
    void Strike(engine::GameObject& target, int damage, engine::Vec2 point = {0, 0.2F});

    /// A forced hit, without a mark.
    static void Hurt(engine::GameObject& target, int damage, sandbox::DamageType type);

    static sandbox::HealthComponent& Health(const sandbox::Character& character);

    /// "Skin" or "MeatSkin".
    static engine::CarvableSprite& Layer(engine::GameObject& body, std::string_view name);

    /// The x of the free map's pool of that name.
    static float PoolX(const std::string& name);

    /// Whether the effect of that file's name is running under the object.
    static bool Shows(const engine::GameObject& object, std::string_view effect);
};

}  // namespace tarvelo
