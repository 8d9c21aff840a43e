/*
 * Listens to the foot parts and, at the first damage to either the legs' state allows, turns one
 * bone by a fixed offset. `Construct` must run before hits can have this effect.
 */
#include "sandbox/characters/health/destruct_animation_overrider.h"

#include "engine/content/fields.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/health/health_part.h"

namespace tarvelo::sandbox {

using namespace engine;

void DestructAnimationOverrider::Describe(Fields& fields) {
    fields.Required("bone", _bone);
    fields.Optional("offset", _offset);
    fields.Required("footsHealthParts", _footsHealthParts);
    fields.Required("healthComponent", _healthComponent);
}

void DestructAnimationOverrider::Construct() {
    for (const Ref<HealthPart>& foot : _footsHealthParts) {
        foot->Damaged.Subscribe(this, &DestructAnimationOverrider::SetFootAddRotation);
    }
}

void DestructAnimationOverrider::SetFootAddRotation() const {
    // The health component holds the legs' state, so the offset is not added again once it reports
    // them damaged.
    if (_healthComponent->HasDamagedLegs()) return;
    _healthComponent->OnLegsDamaged();
    _bone->SetLocalAngle(_bone->LocalAngle() + _offset);
}

}  // namespace tarvelo::sandbox
