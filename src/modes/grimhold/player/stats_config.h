/*
 * Holds the tunable numbers of a unit, with defaults in the initialisers, and lists them by key
 * for Fields; the player's variant adds two vectors for enemy detection.
 */
#pragma once

#include "engine/content/fields.h"

namespace tarvelo::grimhold {

/// The values of one kind of unit.
struct StatsConfig {
    float Health = 10;
    float Damage = 1;
    float MoveSpeed = 6;
    float ClimbSpeed = 1.5F;
    float AttackRange = 200;
    float AttackSpeed = 0.7F;
    int Reward = 2;

    float GetDamage() const { return Damage; }

    void Describe(engine::Fields& fields) {
        fields.Optional("Health", Health);
        fields.Optional("Damage", Damage);
        fields.Optional("MoveSpeed", MoveSpeed);
        fields.Optional("ClimbSpeed", ClimbSpeed);
        fields.Optional("AttackRange", AttackRange);
        fields.Optional("AttackSpeed", AttackSpeed);
        fields.Optional("Reward", Reward);
    }
};

/// The player's, with the box in which it looks for enemies.
struct PlayerStatsConfig : StatsConfig {
    engine::Vec2 DetectionBoxSize{24, 5};
    engine::Vec2 DetectionOffset{0, 2.5F};

    // Hides the base version instead of overriding it, as neither is virtual: called through a
    // StatsConfig reference, the two detection values would be left out. The explicit base call
    // keeps the shared keys in.
    void Describe(engine::Fields& fields) {
        StatsConfig::Describe(fields);
        fields.Optional("DetectionBoxSize", DetectionBoxSize);
        fields.Optional("DetectionOffset", DetectionOffset);
    }
};

using EnemyStatsConfig = StatsConfig;

}  // namespace tarvelo::grimhold
