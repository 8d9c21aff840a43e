#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::sandbox {

class BaseCharacter;
class StairsHasher;

/// What interaction areas look for on the object of a collider that enters them.
class IInteractionTrigger {
public:
    virtual ~IInteractionTrigger() = default;

    virtual engine::Ref<sandbox::BaseCharacter> BaseCharacter() const = 0;
    virtual bool CanInteract() const = 0;
};

/// The sensor by which a character meets stairs, seats and weapons. Its object is active only while the player
/// steers the character on foot.
class CharacterInteractionTrigger : public engine::Component, public IInteractionTrigger {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<sandbox::BaseCharacter> BaseCharacter() const override { return _baseCharacter; }
    bool CanInteract() const override;
    engine::Ref<StairsHasher> StairHasher() const { return _stairsHasher; }

    /// For good.
    void RemoveSensor() const;

private:
    engine::Ref<sandbox::BaseCharacter> _baseCharacter;
    engine::Ref<StairsHasher> _stairsHasher;
    engine::Ref<engine::RigidBody> _body;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace tarvelo::sandbox
