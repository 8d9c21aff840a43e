#pragma once

#include "engine/animation/curve.h"
#include "modes/drumfire/enemies/enemy_tank.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::drumfire {

/// Tells of a foreign shell that comes near the boss.
class BossTriggerZone : public engine::Component {
public:
    engine::Event<> ProjectileIncoming;

    void Construct(drumfire::Fraction fraction) { _fraction = fraction; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    drumfire::Fraction _fraction = drumfire::Fraction::Enemy;
};

/// The spider tank of every fifth level: it may vanish from a shell on its way, and its tree may send it elsewhere.
class BossTank : public EnemyTank {
public:
    static constexpr float EscapeChance = 0.25F;
    static constexpr float ShrinkTime = 0.2F;  // seconds
    static constexpr float AboveGround = 4;    // units where it comes back
    static constexpr float RiseTime = 1;       // seconds, at a unit a second
    static constexpr float Tilt = -15;         // degrees
    static constexpr float SideMargin = 20;    // units from the field's sides

    void Describe(engine::Fields& fields) override;

    void TeleportByEmerge();
    engine::Routine EmergenceTeleporting();
    engine::Routine Teleporting();
    engine::Ref<engine::Coroutine> Teleport();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override;
    /// Where it comes down at x: above the ground there, or, without any, at the top of the field.
    engine::Vec2 LandingAt(float x) const;

    engine::Ref<engine::ParticleSystem> _teleportEffect;
    engine::Curve _resizeCurve{engine::Ease::InQuad};
    engine::Ref<BossTriggerZone> _zone;
    engine::LayerMask _groundMask;
    engine::Vec2 _baseScale{1, 1};  // every teleport ends at this size
};

}  // namespace tarvelo::drumfire
