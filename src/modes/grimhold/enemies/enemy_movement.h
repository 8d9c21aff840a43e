/*
 * Splits one mover into two views: IBotMovement for tasks that send a unit somewhere, and
 * IEnemyMovement for code that carries it on a rope or pushes it back. EnemyMovement serves both
 * from the same flags, so a rope ride begun through one view blocks Move through the other.
 */
#pragma once

#include "engine/content/fields.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "modes/grimhold/scene/grimhold_kinds.h"

namespace tarvelo::engine {
class Component;
class GameObject;
class NavAgent;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class ICharacterFlipper;
class IEnemyAnimator;
class IStatsValue;
class ModelPositionHandler;
struct StatsConfig;

class IBotMovement {
public:
    virtual ~IBotMovement() = default;
    virtual void Move(engine::Vec2 destination) = 0;
};

class IEnemyMovement {
public:
    virtual ~IEnemyMovement() = default;
    virtual bool Flyable() const = 0;
    virtual engine::Vec2 GetPosition() const = 0;
    virtual void OnRopeEnter() = 0;
    virtual void OnRopeExit() = 0;
    virtual void OnRopeMoving(engine::Vec2 position) = 0;
    virtual void SetThrowPower(float value) = 0;
};

/// Walks or climbs an enemy along the base's ways, by its agent, and knocks it back when it is hit.
class EnemyMovement : public IBotMovement, public IEnemyMovement {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Component& coroutine, IEnemyAnimator& animator, ICharacterFlipper& flipper,
                   IStatsValue& stats, const StatsConfig& config, ModelPositionHandler* modelPositionHandler,
                   EnemyType type, CharacterVariation variation);

    void Move(engine::Vec2 destination) override;
    bool Flyable() const override { return false; }
    engine::Vec2 GetPosition() const override;
    void OnRopeEnter() override;
    void OnRopeExit() override;
    void OnRopeMoving(engine::Vec2 position) override;
    void SetThrowPower(float value) override;
    // Answers from the probes of the last Move that got past the rope check, without probing
    // again; false before the first one.
    bool IsOnLadder() const { return _onLadder && !_grounded; }
    bool IsOnRope() const { return _onRope; }

private:
    void Facing(float x);

    engine::Ref<engine::NavAgent> _navMeshAgent;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::LayerMask _ladder;
    engine::LayerMask _ground;
    float _groundCheckradius = 0.3F;
    float _ladderCheckRadius = 0.15F;
    float speedOffset = 0.2F;
    float _climbFreezeTime = 0.9F;
    static constexpr float FlipDelay = 0.5F;
    engine::Ref<engine::Component> _coroutine;
    // This and the three pointers below are borrowed: Construct sets them, and their targets must
    // outlive this object.
    IEnemyAnimator* _animator = nullptr;
    ICharacterFlipper* _flipper = nullptr;
    IStatsValue* _stats = nullptr;
    // May stay null after Construct; the rope code then leaves the model's height alone.
    ModelPositionHandler* _modelPositionHandler = nullptr;
    CharacterVariation _characterVariation = CharacterVariation::Default;
    EnemyType _type = EnemyType::Default;
    bool _hasFlipped = false;
    bool _onLadder = false;
    bool _grounded = true;
    bool _onRope = false;
    // Settled in Construct from the variation and the kind, and not changed afterwards.
    bool _canCorrectOnRope = false;
    // The skeleton's own speed, read in Construct; climbing plays at half of it, so 1 becomes 0.5.
    float _animationSpeed = 1;
    float _climbSpeed = 1.5F;
    float _moveSpeed = 2;
};

}  // namespace tarvelo::grimhold
