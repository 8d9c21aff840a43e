#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class RigidBody;
class SliderJoint;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BladeDamager;

/// The trigger within a cutting edge, on an object at its point. It sticks in bodies and breakable props, and then
/// slides in and out of them along its object's x axis, against a constant resistance.
class Blade : public engine::Component {
public:
    /// For everything that it enters.
    engine::Event<> OnStuck;

    /// For the thing that it entered first.
    engine::Event<> OnPokeOut;

    /// It has gone into the first thing that it sticks in.
    engine::Event<const engine::Collider&> OnPierce;

    void Describe(engine::Fields& fields) override;
    bool IsStuck() const { return !_wounds.empty(); }

    /// Lets go of everything, as when a hand takes it.
    void ReleaseAll();

private:
    struct Wound {
        engine::Ref<engine::Collider> Collider;
        engine::Ref<engine::SliderJoint> Joint;  // none for a further collider of the same body
        bool IsMain;
    };

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StickIn(engine::RigidBody& body, engine::Collider& collider);
    engine::Ref<engine::SliderJoint> AddSlider(engine::RigidBody& body) const;
    void Release(const engine::Collider& collider);

    engine::Ref<engine::Collider> _boxCollider;  // the solid edge
    engine::Ref<BladeDamager> _bladeDamager;
    bool _canStuck = true;

    std::vector<Wound> _wounds;
};

}  // namespace tarvelo::sandbox
