#pragma once

#include "sandbox/items/weapons/pickable_weapon.h"
#include "support/damage_play.h"

namespace tarvelo {

/// The free map, with coins to spare and ways to handle weapons by finger.
class WeaponPlay : public DamagePlay {
protected:
    void SetUp() override;

    /// Spawns it from the library on the character, who takes it.
    engine::Ref<sandbox::PickableWeapon> Arm(const sandbox::Character& character, const std::string& item);

    /// Spawns it from the library just over the ground, and lets it settle.
    engine::Ref<engine::GameObject> Lay(const std::string& item, float x);

    /// Straight from its file under sandbox/items/, as a level would place it.
    static engine::Ref<engine::GameObject> Place(const std::string& file, engine::Vec2 position);

    /// Holds the aim stick that way, until `player.Up()`.
    void PushAimStick(engine::Vec2 direction);

    /// Takes hold of it, and then moves the finger to a world point. The finger stays down.
    void Grab(const engine::GameObject& item);
    void Carry(engine::Vec2 to, float seconds);

private:
    engine::Vec2 _finger;
};

}  // namespace tarvelo
