#include "engine/carving/mass_calculator.h"

#include "engine/carving/carvable_sprite.h"
#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::engine {

namespace {

// The solver lets a much lighter sliver sink into whatever lies on it.
constexpr float LightestShare = 0.05F;

}  // namespace

void MassCalculator::Describe(Fields& fields) { fields.Optional("wholeMass", _wholeMass); }

void MassCalculator::OnCreate() {
    if (!_wholeMass) _wholeMass = Object().GetComponent<RigidBody>()->Mass();
}

void MassCalculator::UpdateMass() const {
    const float share = std::max(Object().GetComponent<CarvableSprite>()->AlphaRatio(), LightestShare);
    Object().GetComponent<RigidBody>()->SetMass(_wholeMass.value() * share);
}

}  // namespace tarvelo::engine
