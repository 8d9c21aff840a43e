/*
 * Routes taps to the weapon between two events: the launch subscribes to the input's click, and
 * the weapon's own done callback unsubscribes. Construct has to come before the launch, since it
 * supplies both the input and that callback.
 */
#include "modes/zorpfling/drones/dron_weapon_handler.h"

#include "engine/content/fields.h"
#include "modes/zorpfling/drones/dron_weapon.h"
#include "shell/input/user_input.h"

namespace tarvelo::zorpfling {

using namespace engine;

void DronWeaponHandler::Describe(Fields& fields) { fields.Required("weaponComponennt", _weaponComponennt); }

void DronWeaponHandler::Construct(Ref<shell::IInput> input, IZorpRagdollMovement& movement) {
    _input = input;
    _weaponComponennt->Construct(movement, [this] { OnDone(); });
}

void DronWeaponHandler::OnLaunched() {
    if (_input) _input->Click().Subscribe(this, &DronWeaponHandler::OnClicked);
}

void DronWeaponHandler::OnClicked() { _weaponComponennt->OnClicked(); }

// Unsubscribes first, because Dispose needs the input that the next line clears. With _input null,
// a later OnLaunched or Dispose does nothing.
void DronWeaponHandler::OnDone() {
    Dispose();
    _input = nullptr;
}

void DronWeaponHandler::Dispose() {
    if (_input) _input->Click().Unsubscribe(this, &DronWeaponHandler::OnClicked);
}

}  // namespace tarvelo::zorpfling
