#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::pellix {

struct InteractableObjectConfig {
    float Mass = 1;
    float Drag = 3;       // while it is pulled and held
    engine::Vec2 Offset;  // from the gun's hold point

    void Describe(engine::Fields& fields);
};

/// Something that the gravity gun can catch, by any collider on or under its object.
class InteractableObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Gives the body the mass of its config.
    void Construct() const;

    bool Interactable() const { return _interactable; }
    /// Once caught, a toilet cannot be caught again.
    bool HasCatched() const { return _hasCatched; }
    engine::RigidBody& Rigidbody() const { return *_rigidbody; }
    const InteractableObjectConfig& Config() const { return *_config; }
    /// What the body may still do while it is pulled and held.
    engine::BodyConstraints RigidbodyConstraints() const { return _rigidbodyConstraints; }

    /// As the pull begins.
    virtual void OnCatched() {}

protected:
    bool _hasCatched = false;

private:
    bool _interactable = true;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Config<InteractableObjectConfig> _config;
    engine::BodyConstraints _rigidbodyConstraints;
};

}  // namespace tarvelo::pellix
