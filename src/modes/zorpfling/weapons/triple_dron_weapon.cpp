/*
 * Splits the drone on a tap: the prepared extra bodies are woken, cut loose and sent off at angles
 * to the drone's own velocity. OnDone comes from the tap or, if none came first, from the first
 * collision.
 */
#include "modes/zorpfling/weapons/triple_dron_weapon.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "modes/zorpfling/drones/zorp_dron_movement.h"

namespace tarvelo::zorpfling {

using namespace engine;

void TripleDronWeapon::Describe(Fields& fields) {
    DronWeapon::Describe(fields);
    fields.Required("onSplited", _onSplited);
    fields.Required("splitedDrones", _splitedDrones);
    fields.Required("rotations", _rotations);
}

void TripleDronWeapon::OnCollisionEnter(const Collision& /*collision*/) {
    if (_hasActivated || _hasCollided) return;
    OnDone();
    _hasCollided = true;
}

void TripleDronWeapon::OnClicked() {
    PlayCameraShake();
    const RigidBody& main = *Movement->Rigidbody();
    for (std::size_t i = 0; i < _splitedDrones.size(); ++i) {
        RigidBody& extra = *_splitedDrones[i];
        extra.Object().SetActive(true);
        // Cut loose so that the drone's later movement, or its being switched off, does not carry
        // them along.
        extra.Object().SetParent(nullptr);
        extra.SetType(BodyType::Dynamic);
        extra.SetMass(main.Mass());
        extra.SetDrag(main.Drag());
        // A drone moving at (10, 0) with a turn of 30 sends this one off at about (8.7, 5);
        // without a listed angle it flies parallel to the drone.
        const float turn = i < _rotations.size() ? _rotations[i] : 0;
        extra.SetVelocity(main.Velocity().Rotated(turn));
    }
    _hasActivated = true;
    OnDone();
    _onSplited->Play();
}

}  // namespace tarvelo::zorpfling
