/*
 * Reads the settings of a catchable object and applies its mass to the body.
 */
#include "modes/pellix/weapons/gravity/interactable_object.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"

namespace tarvelo::pellix {

using namespace engine;

void InteractableObjectConfig::Describe(Fields& fields) {
    fields.Optional("mass", Mass);
    fields.Optional("drag", Drag);
    fields.Optional("offset", Offset);
}

void InteractableObject::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("config", _config);
    fields.Optional("rigidbodyConstraints", _rigidbodyConstraints);
}

// Needs the fields from Describe. The gun scales its force and impulse by mass, so this value does
// not change pull or throw speed.
void InteractableObject::Construct() const { _rigidbody->SetMass(_config->Mass); }

}  // namespace tarvelo::pellix
