/*
 * Moves a syringe's material between its needle and the body it is in. SetMaterial picks the dose,
 * from the start type or a pool, and OnTriggerEnter starts Spread on the body's health. StopSpread
 * ends that coroutine and brings the material back to the needle, and it runs before each new
 * spread or change of material.
 */
#include "sandbox/items/melee/syringe_filler.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/health/health_part.h"
#include "sandbox/characters/materials/physicle_material.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float FillDelay = 0.5F;
constexpr float Delay = 0.2F;  // on each body part

}  // namespace

void PhysicMatetialsFillerMelee::Dose::Describe(Fields& fields) {
    fields.Required("material", Material);
    fields.Required("color", Color);
}

void PhysicMatetialsFillerMelee::Describe(Fields& fields) {
    fields.Optional("startType", _startType);
    fields.Required("doses", _doses);
    fields.Required("syringeFillSprite", _syringeFillSprite);
}

void PhysicMatetialsFillerMelee::OnCreate() {
    Invoke(FillDelay, [this] {
        // A pool touched within the first FillDelay seconds wins over the start type.
        if (!_currentMaterial) SetMaterial(_startType);
    });
}

void PhysicMatetialsFillerMelee::SetMaterial(PhysicMaterialType type) {
    // Must come before the old material is let go, as StopSpread resets whatever _currentMaterial
    // points to.
    StopSpread();
    if (_currentMaterial) std::exchange(_currentMaterial, nullptr)->SetActive(false);

    const auto dose = _doses.find(type);
    _syringeFillSprite->SetEnabled(dose != _doses.end());
    if (dose == _doses.end()) return;

    _currentMaterial = dose->second.Material;
    _currentMaterial->SetActive(true);
    _syringeFillSprite->SetColor(dose->second.Color);
}

void PhysicMatetialsFillerMelee::OnTriggerEnter(Collider& other) {
    const auto part = other.Body() ? other.Body()->Object().GetComponent<HealthPart>() : nullptr;
    if (part && _currentMaterial) {
        StopSpread();
        _current = StartCoroutine(Spread(part->HealthComponent()));
    }

    const auto pool = other.Object().GetComponent<PhysicleMaterial>();
    // Also ends a spread begun just above, since SetMaterial stops it.
    if (pool && pool->Filler()) SetMaterial(pool->Type());
}

void PhysicMatetialsFillerMelee::OnTriggerExit(Collider& other) {
    // The doses of other syringes come and go too.
    if (!other.IsTrigger()) StopSpread();
}

Routine PhysicMatetialsFillerMelee::Spread(Ref<HealthComponent> health) {
    // Nothing circulates in a corpse, which gets dose after dose where the needle is.
    while (health && !health->IsAlive()) {
        // Each round switches the material off for Delay seconds, then on for one fixed step,
        // until the health is alive or gone.
        _currentMaterial->SetActive(false);
        co_await Seconds(Delay);
        _currentMaterial->SetActive(true);
        co_await NextFixedStep();
    }

    for (std::size_t next = 0; health && health->IsAlive(); ++next) {
        // Wraps around: with three parts the order is 0, 1, 2, 0, at 0.2 seconds each. Death ends
        // the loop, and the material goes back to the needle.
        const Ref<HealthPart> part = health->HealthParts()[next % health->HealthParts().size()];
        if (!part) break;
        _currentMaterial->SetPosition(part->Object().Position());
        co_await Seconds(Delay);
    }
    _currentMaterial->SetLocalPosition({});
}

void PhysicMatetialsFillerMelee::StopSpread() {
    StopCoroutine(std::exchange(_current, nullptr));
    if (!_currentMaterial) return;
    _currentMaterial->SetLocalPosition({});
    // The coroutine may have been stopped while it had the material switched off.
    _currentMaterial->SetActive(true);
}

}  // namespace tarvelo::sandbox
