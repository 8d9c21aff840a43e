/*
 * Holds what the drones' weapons share: the visible model, the movement they steer and the
 * callback that ends their turn.
 */
#include "modes/zorpfling/drones/dron_weapon.h"

#include "engine/content/fields.h"
#include "modes/zorpfling/sound/sling_camera_shake.h"

namespace tarvelo::zorpfling {

using namespace engine;

void DronWeapon::Describe(Fields& fields) { fields.Required("model", Model); }

// Without a shake instance in the scene this does nothing.
void DronWeapon::PlayCameraShake() {
    if (const Ref<SlingCameraShake> shake = SlingCameraShake::Instance()) shake->Shake();
}

// Keeps the address of the movement, not a copy, so the weapon acts on the drone's own body.
void DronWeapon::Construct(IZorpRagdollMovement& movement, std::function<void()> onDone) {
    Movement = &movement;
    OnDone = std::move(onDone);
}

}  // namespace tarvelo::zorpfling
