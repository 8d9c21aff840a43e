/*
 * Wires a drone together: a push on its movement reports the launch to the weapon handler, which
 * then listens for taps, while the body part reports knocks to the caller. Construct must run
 * before the drone is pushed, or there is no launch callback to arm the weapon.
 */
#include "modes/zorpfling/drones/zorp_dron_presenter.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/zorpfling/drones/common_ragdoll_part.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ZorpDronPresenter::Describe(Fields& fields) {
    fields.Required("movement", _movement);
    fields.Required("dronWeaponHandler", _dronWeaponHandler);
    fields.Required("part", _part);
    fields.Required("type", _type);
}

void ZorpDronPresenter::Construct(Ref<shell::IInput> input, std::function<void()> onCollided,
                                  ISoundMaster& soundMaster) {
    InputRoot = input;
    SoundMaster = &soundMaster;
    // This overload sets no damage system: a drone has no health, so its part just reports
    // contacts.
    _part->Construct(std::move(onCollided));
    _movement.Construct([this] { _dronWeaponHandler.OnLaunched(); });
    _dronWeaponHandler.Construct(input, _movement);
}

Vec2 ZorpDronPresenter::Position() const { return Object().Position(); }

// Ends the tap subscription of a drone that goes before its weapon is spent. After the weapon is
// done, the handler has no input left and this does nothing.
void ZorpDronPresenter::OnDestroy() { _dronWeaponHandler.Dispose(); }

}  // namespace tarvelo::zorpfling
