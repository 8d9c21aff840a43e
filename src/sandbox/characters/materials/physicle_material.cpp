/*
 * Hands itself to the handler of a body that enters its trigger, along with its collider and
 * settings. The handler works out damage, marks and temperature by reading them back from the
 * material, so this class changes nothing on the body itself.
 */
#include "sandbox/characters/materials/physicle_material.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/materials/materials_handler_interface.h"
#include "sandbox/items/destruction/destructable_data.h"

namespace tarvelo::sandbox {

using namespace engine;

void PhysicleMaterial::Describe(Fields& fields) {
    TarveloEntity::Describe(fields);
    fields.Required("type", _type);
    fields.Required("temperature", _temperature);
    fields.Optional("damage", _damage);
    fields.Optional("filler", _filler);
    fields.Optional("d2Data", _d2Data);
    fields.Optional("d2DataSecond", _d2DataSecond);
    fields.Required("collider", _collider);
    fields.Optional("staticMaterial", _staticMaterial);
    fields.Optional("randomPos", _randomPos);
}

void PhysicleMaterial::ListPicturesToRasterise(std::vector<Sprite>& pictures) const {
    for (const Config<DestructableData>& data : {_d2Data, _d2DataSecond}) {
        // Both the mark and its shape may be empty, and neither case adds a picture.
        if (data && data->StampShape) pictures.push_back(data->StampShape);
    }
}

void PhysicleMaterial::OnTriggerEnter(Collider& other) {
    const Ref<RigidBody> body = other.Body();
    if (!body) return;
    // Looked up on the rigid body's object, so a collider on a child object still finds the
    // handler. Colliders without a body are ignored.
    if (const auto handler = body->Object().GetComponent<IPhysicleMaterialsHandler>()) {
        handler->OnCollided(*_collider, *this, _randomPos, _staticMaterial);
    }
}

}  // namespace tarvelo::sandbox
